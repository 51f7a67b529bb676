/*
 * Plays whole battles through simulated finger input and checks the outcome from several sides at
 * once: deaths, win and defeat events, the player's health and the enemies' health bars. The
 * Battle helper loads the level and advances frames, so everything the tests see has passed
 * through the real scene. The enemies and the roster's entries are fixed when the level loads, and
 * each test works through that list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleTestSupport.h"
#include "game/health/HealthBarSupport.h"

namespace {

using battle_test::Battle;

// Plays the battle with the finger only: for each living enemy, press over it, hold until the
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
    // The enemy pointer is captured by value because the loop variable changes on each pass;
    // deaths is shared by reference, so it records the order of dying.
    enemy->Health()->OnDied.Add(&battle,
                                [&deaths, enemy](HealthAffectInfo&) { deaths.push_back(enemy->GameObject().Name()); });
  }

  std::vector<std::string> expectedDeaths;
  for (EnemyEntityBase* enemy : enemies) {
    // Read anew for each enemy just before the press, since enemies may have moved during the
    // earlier throws.
    const float x = enemy->Transform().Position().x;
    battle.Finger().QueuePointerDown(0, battle.ScreenOver(x));
    battle.Frames(3);
    EXPECT_TRUE(battle.Shooter().IsCharging());
    EXPECT_LT(std::fabs(battle.player->Transform().Position().x - x), 0.5f) << "the unit follows the finger";
    battle.Finger().QueuePointerUp(0, battle.ScreenOver(x));
    battle.Frames(10);  // a short throw, past its cooldown

    // Asserted, not merely expected: the death list and win count below make sense only if this
    // enemy died.
    ASSERT_TRUE(battle.ThrowAt(*enemy)) << enemy->GameObject().Name();
    expectedDeaths.push_back(enemy->GameObject().Name());
    EXPECT_EQ(deaths, expectedDeaths) << "one throw kills one enemy";
    // With three enemies the win count has to stay 0 after the first and second deaths and become
    // 1 with the third.
    EXPECT_EQ(wins, expectedDeaths.size() == enemies.size() ? 1 : 0);
  }

  // Extra frames give a repeated win or a late defeat time to show up.
  battle.Frames(50);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(defeats, 0);
  EXPECT_LT(battle.player->Health()->CurrentHealth(), 100.0f) << "the enemies threw back and hit";
  EXPECT_FALSE(battle.player->Health()->CanBeDamaged) << "a win locks the player's health";
  // Far more than the player's remaining health, so surviving it proves the lock and not a lucky
  // margin.
  battle.player->Health()->TakeDamage(1000.0f);
  EXPECT_FALSE(battle.player->Health()->IsDead());
  EXPECT_EQ(defeats, 0);
}

}  // namespace

namespace {

// A unit bar stands over its unit's screen point.
void ExpectOver(const UnitHealthbar& bar, const EnemyEntityBase& enemy) {
  const host::Vector3 unit = CameraController::MainCamera()->WorldToScreenPoint(enemy.Transform().Position());
  // Sideways the bar may be off by one pixel at most. Upwards there is only a lower limit, so it
  // may float at any height above the unit.
  EXPECT_NEAR(health_test::ScreenPosition(bar).x, unit.x, 1.0f) << enemy.GameObject().Name();
  EXPECT_GE(health_test::ScreenPosition(bar).y, unit.y - 1.0f) << enemy.GameObject().Name();
}

TEST(BattleIntegrationTest, EachEnemyHasABarThatFollowsItShowsItsHealthAndHidesOnDeath) {
  Battle battle;
  const auto& initer = *battle.engine.Scenes().FindObjectOfType<EnemyHealthBarsIniter>();
  for (EnemyEntityBase* enemy : battle.Enemies()) {
    EXPECT_FALSE(health_test::Shown(health_test::BarOf(initer, *enemy->Health()))) << "a bar waits for a change";
    // Half a point leaves the bar half full, so these enemies have a maximum health of 1.
    enemy->Health()->TakeDamage(0.5f);
  }
  battle.Frames(1);
  for (EnemyEntityBase* enemy : battle.Enemies()) {
    const UnitHealthbar& bar = health_test::BarOf(initer, *enemy->Health());
    EXPECT_TRUE(health_test::Shown(bar));
    EXPECT_FLOAT_EQ(health_test::Fill(bar), 0.5f);
    ExpectOver(bar, *enemy);
  }

  EnemyEntityBase& enemy = *battle.Enemies().front();
  const UnitHealthbar& bar = health_test::BarOf(initer, *enemy.Health());
  // Sets the transform directly, without the enemy's mover, so the bar has to follow the position
  // itself and not a move event.
  enemy.Transform().SetPosition(enemy.Transform().Position() + host::Vector3{0.5f, 0, 0});
  battle.Frames(1);
  ExpectOver(bar, enemy);

  ASSERT_TRUE(battle.ThrowAt(enemy)) << "its body moved with it";
  EXPECT_FALSE(health_test::Shown(bar)) << "an empty bar hides at once";
}

}  // namespace
