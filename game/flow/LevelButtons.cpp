/*
 * Registers the result windows' buttons with their base types and gives them their level manager.
 * The shared base resolves it once on injection, so the derived buttons only choose the call.
 */
#include "game/flow/LevelButtons.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void LevelManagerButton::RegisterTypes(host::content::TypeRegistry& registry) {
  registry.Component<LevelManagerButton>("LevelManagerButton").Base<Quillworks::UserInterfaceManager::AbstractButton>();
  registry.Component<NextLevelButton>("NextLevelButton").Base<LevelManagerButton>();
  registry.Component<Restart>("Restart").Base<LevelManagerButton>().Field("isUsersWill", &Restart::isUsersWill);
}

void LevelManagerButton::OnInject(host::DiContainer& container) { manager = container.Resolve<LevelManager>(); }
