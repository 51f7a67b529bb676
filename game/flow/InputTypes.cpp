/*
 * Passes the registry on to the touch input and the input manager.
 */
#include "game/flow/InputTypes.h"

#include "game/flow/InputManager.h"
#include "game/flow/TouchInput.h"

void RegisterInputTypes(host::content::TypeRegistry& registry) {
  TouchInput::RegisterType(registry);
  InputManager::RegisterType(registry);
}
