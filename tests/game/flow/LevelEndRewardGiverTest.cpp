/*
 * Checks what a level pays when it ends: the stored amount times a multiplier, rounded up, added
 * to the wallet. Some tests hand a reward table straight to the giver, which isolates the
 * arithmetic and the handling of an entry without a resource. Others end a whole battle through
 * its outcome and read the wallet, which also covers where the reward comes from, either the data
 * of the level being played or the giver's own field in a scene that no level lists.
 */
#include <gtest/gtest.h>

#include <string>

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

// The small battle project's level with its reward giver and the wallet.
class RewardGiverFixture : public ::testing::Test {
 protected:
  // Both lookups search the loaded scene on each call and dereference the result, so they may be
  // used only while a level holding the object is loaded.
  PlayerResourcesManager& Wallet() { return *battle.engine.Scenes().FindObjectOfType<PlayerResourcesManager>(); }
  LevelEndRewardGiver& Giver() { return *battle.engine.Scenes().FindObjectOfType<LevelEndRewardGiver>(); }
  const InGameResourceData* Coin() { return &battle.game.Load<InGameResourceData>("resources/Coin"); }

  battle_test::Battle battle;
};

// Takes its parameter from WithParamInterface because the shared fixture is already a Test; the
// tests without a parameter use that fixture directly.
class LevelEndRewardGiverTest : public RewardGiverFixture, public ::testing::WithParamInterface<PaymentCase> {};

// A level's reward table whose resource is gone (the file names none).
using LevelEndRewardGiverNoResourceTest = RewardGiverFixture;

TEST_P(LevelEndRewardGiverTest, PaysTheScaledAmountRoundedUpIntoBothAmounts) {
  host::SerializableDictionary<const InGameResourceData*, int> reward;
  reward.Set(Coin(), GetParam().stored);

  Giver().GiveResources(reward, GetParam().multiplier);

  // The payment must show in both of the wallet's amounts, the one read by GetValuePers and the
  // one read by GetValueTemp.
  EXPECT_EQ(Wallet().GetValuePers("coin"), GetParam().paid);
  EXPECT_EQ(Wallet().GetValueTemp("coin"), GetParam().paid);
}

// Any fraction rounds up: 10 x 0.25 = 2.5 pays 3 and 1 x 0.25 pays 1, while 4 x 0.25 is exactly 1
// and stays 1. Zero pays nothing. The last two cases fix the arithmetic to float: in double, ten
// times 0.1f would round up to 2, and 16777217 would be paid in full.
INSTANTIATE_TEST_SUITE_P(Amounts, LevelEndRewardGiverTest,
                         ::testing::Values(PaymentCase{"WinOfTen", 10, 1.0f, 10},
                                           PaymentCase{"DefeatOfTen", 10, 0.25f, 3},
                                           PaymentCase{"DefeatOfOne", 1, 0.25f, 1},
                                           PaymentCase{"DefeatOfFour", 4, 0.25f, 1},
                                           PaymentCase{"NothingStored", 0, 0.25f, 0},
                                           // 10 x 0.1f is exactly 1 in float arithmetic, a little above 1 in double.
                                           PaymentCase{"TenthOfTenInFloat", 10, 0.1f, 1},
                                           // 2^24 + 1 has no float of its own: it becomes 2^24 before scaling.
                                           PaymentCase{"BeyondFloatPrecision", 16777217, 1.0f, 16777216}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LevelEndRewardGiverNoResourceTest, AnEntryOfNoResourceIsLeftOutWithAnErrorAndTheOthersArePaid) {
  host::SerializableDictionary<const InGameResourceData*, int> reward;
  // The entry without a resource is added ahead of the valid one, so that giving up at the first
  // bad entry would leave the 7 coins unpaid.
  reward.Set(nullptr, 5);
  reward.Set(Coin(), 7);

  Giver().GiveResources(reward, 1.0f);

  EXPECT_EQ(Wallet().GetValuePers("coin"), 7);
  EXPECT_TRUE(battle.game.log.Contains(host::LogLevel::Error, "The reward on '" + Giver().GameObject().Name() +
                                                                  "' names no resource; that entry pays nothing."));
}

TEST(LevelEndRewardGiverLevelTest, TakesTheRewardOfTheLevelBeingPlayed) {
  battle_test::Battle battle;
  const auto& giver = *battle.engine.Scenes().FindObjectOfType<LevelEndRewardGiver>();
  EXPECT_EQ(giver.Reward().resources.Count(), 1u);
  EXPECT_FLOAT_EQ(giver.Reward().defeatMultiplier, 0.25f);
}

// The battle played as its level (whose data pays 7 coins and keeps 0.5 on a defeat) or as a stray
// copy of its scene that no level lists (whose giver holds the same reward itself).
struct RewardSourceCase {
  const char* name;
  bool stray;
};

class LevelEndRewardSourceTest : public ::testing::TestWithParam<RewardSourceCase> {
 protected:
  // Both sources are given this same text, so the two cases must pay the same amounts and differ
  // only in where the reward is found.
  static constexpr const char* kReward = R"({"defeatMultiplier": 0.5, "resources": [["resources/Coin", 7]]})";

  // The files are edited by a callback handed to the battle's constructor. The stray case copies
  // the battle's scene under a new path and adds the reward to its giver; the other case replaces
  // the level's data and leaves the scene alone.
  LevelEndRewardSourceTest()
      : battle([](host::content::MemorySource& files) {
          if (GetParam().stray) {
            std::string scene = *files.Read("scenes/Battle.json");
            const std::string giver = R"("$type": "LevelEndRewardGiver")";
            // Puts the field directly behind the giver's type. If the scene no longer held that
            // exact text, find would return npos and replace would throw, so a changed scene file
            // cannot pass unnoticed.
            scene.replace(scene.find(giver), giver.size(), giver + R"(, "reward": )" + kReward);
            files.Set("scenes/Stray.json", scene);
          } else {
            files.Set("levels/Battle.json",
                      std::string(R"({"$type": "LevelData", "gameScene": {"scenePath": "scenes/Battle"},
                                             "reward": )") +
                          kReward + "}");
          }
        }) {
    // The battle is constructed first in either case; the stray scene is then loaded over it, and
    // the wait is needed before its objects are looked up.
    if (GetParam().stray) {
      battle.engine.Scenes().LoadSceneAsync("scenes/Stray");
      battle.WaitForLevel();
    }
  }
  int Coins() { return battle.engine.Scenes().FindObjectOfType<PlayerResourcesManager>()->GetValuePers("coin"); }

  battle_test::Battle battle;
};

TEST_P(LevelEndRewardSourceTest, ADefeatPaysTheRewardScaledByItsOwnMultiplierRoundedUp) {
  // Makes sure the intended scene is the one being played, since both cases expect the same coins
  // and a failed switch would otherwise go unseen.
  ASSERT_EQ(battle.engine.Scenes().ActiveScene()->Path(), GetParam().stray ? "scenes/Stray" : "scenes/Battle");

  battle.outcome->Defeat();

  EXPECT_EQ(Coins(), 4) << "7 times 0.5, rounded up";
}

TEST_P(LevelEndRewardSourceTest, AWinPaysTheWholeReward) {
  battle.outcome->Win();
  EXPECT_EQ(Coins(), 7);
}

INSTANTIATE_TEST_SUITE_P(Sources, LevelEndRewardSourceTest,
                         ::testing::Values(RewardSourceCase{"TheLevelsData", false},
                                           RewardSourceCase{"AStraySceneOwnReward", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LevelEndRewardGiverLevelTest, ALevelRewardingNothingPaysNothingAndStillAdvancesOnAWin) {
  battle_test::Battle battle([](host::content::MemorySource& files) {
    // The level's data has no reward field at all, and the win must still complete its remaining
    // steps.
    files.Set("levels/Battle.json", R"({"$type": "LevelData", "gameScene": {"scenePath": "scenes/Battle"}})");
  });

  battle.outcome->Win();

  auto& levels = *battle.engine.Scenes().FindObjectOfType<LevelManager>();
  EXPECT_EQ(levels.GetCurrentLevelNumber(), 1);
  EXPECT_EQ(battle.engine.Scenes().FindObjectOfType<PlayerResourcesManager>()->GetValuePers("coin"), 0);
}

}  // namespace
