#include <gtest/gtest.h>

#include "game/battle/BattleTestSupport.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/LevelEndRewardGiver.h"

namespace {

struct PaymentCase {
  const char* name;
  int stored;
  float multiplier;
  int paid;
};

class LevelEndRewardGiverTest : public ::testing::TestWithParam<PaymentCase> {
 protected:
  PlayerResourcesManager& Wallet() { return *battle.engine.Scenes().FindObjectOfType<PlayerResourcesManager>(); }
  LevelEndRewardGiver& Giver() { return *battle.engine.Scenes().FindObjectOfType<LevelEndRewardGiver>(); }
  const InGameResourceData* Coin() { return &battle.game.Load<InGameResourceData>("resources/Coin"); }

  battle_test::Battle battle;
};

TEST_P(LevelEndRewardGiverTest, PaysTheScaledAmountRoundedUpIntoBothAmounts) {
  host::SerializableDictionary<const InGameResourceData*, int> reward;
  reward.Set(Coin(), GetParam().stored);

  Giver().GiveResources(reward, GetParam().multiplier);

  EXPECT_EQ(Wallet().GetValuePers("coin"), GetParam().paid);
  EXPECT_EQ(Wallet().GetValueTemp("coin"), GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Amounts, LevelEndRewardGiverTest,
                         ::testing::Values(PaymentCase{"WinOfTen", 10, 1.0f, 10}, PaymentCase{"DefeatOfTen", 10, 0.25f, 3},
                                           PaymentCase{"DefeatOfOne", 1, 0.25f, 1},
                                           PaymentCase{"DefeatOfFour", 4, 0.25f, 1},
                                           PaymentCase{"NothingStored", 0, 0.25f, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LevelEndRewardGiverLevelTest, TakesTheRewardOfTheLevelBeingPlayed) {
  battle_test::Battle battle;
  const auto& giver = *battle.engine.Scenes().FindObjectOfType<LevelEndRewardGiver>();
  EXPECT_EQ(giver.Reward().resources.Count(), 1u);
  EXPECT_FLOAT_EQ(giver.Reward().defeatMultiplier, 0.25f);
}

TEST(LevelEndRewardGiverLevelTest, ALevelRewardingNothingPaysNothingAndStillAdvancesOnAWin) {
  battle_test::Battle battle([](host::content::MemorySource& files) {
    files.Set("levels/Battle.json", R"({"$type": "LevelData", "gameScene": {"scenePath": "scenes/Battle"}})");
  });

  battle.outcome->Win();

  auto& levels = *battle.engine.Scenes().FindObjectOfType<LevelManager>();
  EXPECT_EQ(levels.GetCurrentLevelNumber(), 1);
  EXPECT_EQ(battle.engine.Scenes().FindObjectOfType<PlayerResourcesManager>()->GetValuePers("coin"), 0);
}

}  // namespace
