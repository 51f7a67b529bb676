/*
 * Writes the number of the level that just ended into a result window's text, between a prefix and
 * a suffix. The number comes from the end game controller.
 */
#include "game/flow/LevelOutcomeCaption.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void LevelOutcomeCaption::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<LevelOutcomeCaption>("LevelOutcomeCaption")
      .Field("prefix", &LevelOutcomeCaption::prefix)
      .Field("suffix", &LevelOutcomeCaption::suffix)
      .Field("text", &LevelOutcomeCaption::text, host::content::OwnComponentByDefault());
}

void LevelOutcomeCaption::OnInject(host::DiContainer& container) {
  endGameController = container.Resolve<EndGameController>();
}

void LevelOutcomeCaption::OnEnable() {
  // Set on each enable, so a window shown again names the latest level.
  text->SetText(prefix + std::to_string(endGameController->PlayedLevelNumber()) + suffix);
}
