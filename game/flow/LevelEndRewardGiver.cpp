/*
 * Listens for the end of a level and turns the level's reward into wallet amounts. The reward is
 * picked on creation, and the win and defeat handlers then pass it to one shared payment method
 * with their own multiplier. The handlers stay attached until the component is destroyed.
 */
#include "game/flow/LevelEndRewardGiver.h"

#include <cmath>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void LevelEndRewardGiver::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<LevelEndRewardGiver>("LevelEndRewardGiver").Field("reward", &LevelEndRewardGiver::reward);
}

void LevelEndRewardGiver::OnInject(host::DiContainer& container) {
  endGameController = container.Resolve<EndGameController>();
  playerResources = container.Resolve<PlayerResourcesManager>();
  levelManager = container.Resolve<LevelManager>();
}

void LevelEndRewardGiver::OnCreate() {
  // A scene outside the level list has no level data, so the reward set on the component stays in
  // use.
  if (const LevelData* level = levelManager->GetCurrentLevelData()) reward = level->reward;
  endGameController->OnWin.Add(this, &LevelEndRewardGiver::PayWin);
  endGameController->OnDefeat.Add(this, &LevelEndRewardGiver::PayDefeat);
}

void LevelEndRewardGiver::OnDestroy() {
  if (EndGameController* outcome = endGameController.Get()) {
    outcome->OnWin.Remove(this, &LevelEndRewardGiver::PayWin);
    outcome->OnDefeat.Remove(this, &LevelEndRewardGiver::PayDefeat);
  }
}

void LevelEndRewardGiver::PayWin() { GiveResources(reward.resources, 1.0f); }

void LevelEndRewardGiver::PayDefeat() { GiveResources(reward.resources, reward.defeatMultiplier); }

void LevelEndRewardGiver::GiveResources(const host::SerializableDictionary<const InGameResourceData*, int>& rss,
                                        float multiplier) {
  for (const auto& [resource, stored] : rss) {
    if (resource == nullptr) {
      Engine().Log().Error("The reward on '" + GameObject().Name() + "' names no resource; that entry pays nothing.");
      continue;
    }
    // Rounding up keeps small rewards from vanishing: 10 at 0.25 is 2.5 and pays 3, and 1 still
    // pays 1.
    const float scaled = static_cast<float>(stored) * multiplier;
    playerResources->AddValueBoth(resource->NameInternal(), static_cast<int>(std::ceil(scaled)));
  }
}
