#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleTestSupport.h"

namespace {

using battle_test::Battle;

// The lane an enemy stands in, counted from the lane nearest the player.
int LaneOf(const EnemyEntityBase& enemy) {
  return static_cast<int>(std::lround((enemy.Transform().Position().z - 10.0f) / 2.0f));
}

// Plays the battle scene with the finger only: for each living enemy, press over it, hold until the
// charge selects its lane, release, and watch the throw kill it.
TEST(BattleIntegrationTest, TheFingerDragsChargesAndThrowsUntilEveryEnemyIsDeadAndTheWinComesOnce) {
  Battle battle;
  std::vector<EnemyEntityBase*> enemies = battle.Enemies();
  ASSERT_EQ(enemies.size(), 3u);
  ASSERT_EQ(battle.roster->RegisteredEnemies.size(), 3u);
  int wins = 0;
  int defeats = 0;
  battle.outcome->OnWin.Add(&battle, [&wins] { ++wins; });
  battle.outcome->OnDefeat.Add(&battle, [&defeats] { ++defeats; });
  std::vector<std::string> deaths;
  for (EnemyEntityBase* enemy : enemies) {
    enemy->Health()->OnDied.Add(&battle, [&deaths, enemy](HealthAffectInfo&) { deaths.push_back(enemy->GameObject().Name()); });
  }

  std::vector<std::string> expectedDeaths;
  for (EnemyEntityBase* enemy : enemies) {
    const float x = enemy->Transform().Position().x;
    const int lane = LaneOf(*enemy);
    battle.Finger().QueuePointerDown(0, battle.ScreenOver(x));
    battle.Frames(1);
    ASSERT_TRUE(battle.Shooter().IsCharging());
    int held = 0;
    while (std::nearbyint(battle.Shooter().AccumulatedPower() - 1.0f) < lane && held++ < 100) {
      battle.Finger().QueuePointerMove(0, battle.ScreenOver(x));
      battle.Frames(1);
    }
    EXPECT_NEAR(battle.player->Transform().Position().x, x, 0.5f) << "the unit followed the finger within half a body";
    battle.Finger().QueuePointerUp(0, battle.ScreenOver(x));
    battle.Frames(1);
    EXPECT_FALSE(battle.Shooter().IsCharging());
    for (int frame = 0; frame < 30 && !enemy->Health()->IsDead(); ++frame) battle.Frames(1);
    ASSERT_TRUE(enemy->Health()->IsDead()) << enemy->GameObject().Name() << " in lane " << lane;
    expectedDeaths.push_back(enemy->GameObject().Name());
    EXPECT_EQ(deaths, expectedDeaths) << "one throw kills one enemy";
    EXPECT_EQ(wins, expectedDeaths.size() == enemies.size() ? 1 : 0);
    battle.Frames(5);  // past the throw's cooldown
  }

  battle.Frames(50);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(defeats, 0);
  EXPECT_FALSE(battle.player->Health()->IsDead());
  EXPECT_LT(battle.player->Health()->CurrentHealth(), 100.0f) << "the enemies threw back and hit";
  EXPECT_FALSE(battle.player->Health()->CanBeDamaged) << "a win locks the player's health";
  battle.player->Health()->TakeDamage(1000.0f);
  EXPECT_FALSE(battle.player->Health()->IsDead());
  EXPECT_EQ(defeats, 0);
}

}  // namespace
