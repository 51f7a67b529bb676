#pragma once

#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/EndGameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelReward.h"
#include "host/core/Ref.h"
#include "host/core/SerializableDictionary.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Pays the level's reward into the wallet when the level ends: in full on a win, scaled down and
// rounded up on a defeat.
class LevelEndRewardGiver : public host::Component {
 public:
  void GiveResources(const host::SerializableDictionary<const InGameResourceData*, int>& rss, float multiplier);
  const LevelReward& Reward() const { return reward; }

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void PayWin();
  void PayDefeat();

  host::Ref<EndGameController> endGameController;
  host::Ref<PlayerResourcesManager> playerResources;
  host::Ref<LevelManager> levelManager;
  LevelReward reward;
};
