#include "game/flow/LevelButtons.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void NextLevelButton::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<NextLevelButton>("NextLevelButton").Base<Quillworks::UserInterfaceManager::AbstractButton>();
}

void NextLevelButton::OnInject(host::DiContainer& container) { manager = container.Resolve<LevelManager>(); }

void NextLevelButton::OnButtonClick() { manager->LoadNextLevel(); }

void Restart::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<Restart>("Restart")
      .Base<Quillworks::UserInterfaceManager::AbstractButton>()
      .Field("isUsersWill", &Restart::isUsersWill);
}

void Restart::OnInject(host::DiContainer& container) { manager = container.Resolve<LevelManager>(); }

void Restart::OnButtonClick() { manager->RestartLevel(isUsersWill); }
