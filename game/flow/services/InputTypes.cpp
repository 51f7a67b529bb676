/*
 * Passes the registry to the touch reader and to the hub that has a field for it.
 */
#include "game/flow/services/InputTypes.h"

#include "game/flow/services/InputManager.h"
#include "game/flow/services/TouchInput.h"

void RegisterInputTypes(host::content::TypeRegistry& registry) {
  TouchInput::RegisterType(registry);
  InputManager::RegisterType(registry);
}
