/*
 * Loads the level of the saved index once the component starts; an index past the list's end wraps
 * in LoadLevel.
 */
#include "game/flow/StartLoader.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void StartLoader::OnInject(host::DiContainer& container) { levelManager = container.Resolve<LevelManager>(); }

void StartLoader::OnStart() { levelManager->LoadLevel(levelManager->GetCurrentLevelNumber()); }

void StartLoader::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<StartLoader>("StartLoader");
}
