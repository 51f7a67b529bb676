/*
 * Writes the level caption into a text each time the component is enabled. The number comes from
 * the saved index plus one, so a fresh save reads "Level 1".
 */
#include "game/flow/UILevelShower.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void UILevelShower::OnInject(host::DiContainer& container) { levelManager = container.Resolve<LevelManager>(); }

void UILevelShower::OnEnable() { text->SetText(prefix + std::to_string(levelManager->GetCurrentLevelNumberReadable())); }

void UILevelShower::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<UILevelShower>("UILevelShower")
      .Field("prefix", &UILevelShower::prefix)
      .Field("text", &UILevelShower::text, host::content::OwnComponentByDefault());
}
