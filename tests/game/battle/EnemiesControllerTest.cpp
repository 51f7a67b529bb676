/*
 * Exercises the roster that tracks a level's enemies: who gets registered, when their deaths
 * amount to a win, what the player's death does to those left, and where the enemy settings come
 * from. Each test describes its enemies as JSON text, builds a level from it and then causes
 * deaths, destruction or activation by hand. Results are read from the roster, from the level's
 * list of wins and from a journal of throws. The number in a journal entry is one more than the
 * frames the test had run: four frames are enough to reach "throws 5".
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyTestSupport.h"
#include "host/core/Log.h"

namespace {

using enemy_test::Enemy;
using enemy_test::EnemyLevel;
using enemy_test::ProbedEnemy;
using host::Vector2Int;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using enemy_test::kQuick;

// The shared pair for tests where one enemy must remain after the other has gone. The comma joins
// the two into the enemy list's JSON.
std::string TwoEnemies() { return Enemy("A", 0, 0, kQuick) + ", " + Enemy("B", 4, 0, kQuick); }

TEST(EnemiesControllerTest, RegistersThePresentEnemiesInSceneOrderAndSnapsThemOntoCells) {
  EnemyLevel level(TwoEnemies());
  ProbedEnemy& a = level.EnemyNamed("A");
  ProbedEnemy& b = level.EnemyNamed("B");
  ASSERT_EQ(level.roster->RegisteredEnemies.size(), 2u);
  EXPECT_EQ(level.roster->RegisteredEnemies[0].Get(), &a);
  EXPECT_EQ(level.roster->RegisteredEnemies[1].Get(), &b);
  // HeldBy gives (-1, -1) for an enemy that holds no cell, so anything else means it was placed on
  // the grid.
  EXPECT_NE(level.HeldBy(a), (Vector2Int{-1, -1}));
  EXPECT_NE(level.HeldBy(b), (Vector2Int{-1, -1}));
}

TEST(EnemiesControllerTest, TheOnlyEnemysDeathDeclaresTheWinDuringTheDeathNotification) {
  EnemyLevel level(Enemy("A", 0, 0));
  level.Kill(level.EnemyNamed("A"));
  // One element means the win was declared exactly once.
  EXPECT_THAT(level.level->winsAt, ElementsAre(0));
  EXPECT_THAT(level.roster->RegisteredEnemies, IsEmpty());
}

TEST(EnemiesControllerTest, TheFirstOfTwoDeathsDoesNotWinAndTheSecondDoes) {
  EnemyLevel level(TwoEnemies());
  level.Kill(level.EnemyNamed("B"));
  EXPECT_THAT(level.level->winsAt, IsEmpty());
  // Asserted because the next line indexes the first entry.
  ASSERT_EQ(level.roster->RegisteredEnemies.size(), 1u);
  EXPECT_EQ(level.roster->RegisteredEnemies[0].Get(), &level.EnemyNamed("A"));
  level.Kill(level.EnemyNamed("A"));
  EXPECT_THAT(level.level->winsAt, ElementsAre(0));
}

TEST(EnemiesControllerTest, RegisteringTwiceKeepsOneEntryAndOneDeathHandler) {
  EnemyLevel level(TwoEnemies());
  ProbedEnemy& a = level.EnemyNamed("A");
  // A is already registered from the level's start. A duplicate left behind could keep the roster
  // from emptying when B dies, so the single win at the end also depends on this call changing
  // nothing.
  level.roster->RegisterEnemy(a);
  EXPECT_EQ(level.roster->RegisteredEnemies.size(), 2u);
  level.Kill(a);
  level.Kill(level.EnemyNamed("B"));
  EXPECT_THAT(level.level->winsAt, ElementsAre(0));
}

TEST(EnemiesControllerTest, UnregisteringAnAbsentEnemyChangesNothing) {
  // The last argument creates "Idle" inactive, which keeps it out of the roster; unregistering it
  // must not take A out instead.
  EnemyLevel level(Enemy("A", 0, 0) + ", " + Enemy("Idle", 4, 0, "", false));
  level.roster->UnregisterEnemy(level.EnemyNamed("Idle"));
  ASSERT_EQ(level.roster->RegisteredEnemies.size(), 1u);
  EXPECT_EQ(level.roster->RegisteredEnemies[0].Get(), &level.EnemyNamed("A"));
}

TEST(EnemiesControllerTest, AnEnemyInactiveAtCreationNeitherCountsTowardsTheWinNorIsStoppedByThePlayersDeath) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick) + ", " + Enemy("Late", 4, 0, kQuick, false));
  ProbedEnemy& late = level.EnemyNamed("Late");
  late.GameObject().SetActive(true);
  // The roster never registered Late, so nothing else starts it. Begun before any frame has run,
  // it throws five frames later, at 6, although the player is already dead by then.
  late.BeginAct();
  level.Kill(level.EnemyNamed("A"));
  EXPECT_THAT(level.level->winsAt, ElementsAre(0));
  level.KillPlayer();
  level.Frames(5);
  EXPECT_THAT(level.journal, ElementsAre("Late throws 6"));
}

TEST(EnemiesControllerTest, ThePlayersDeathLeavesTheEnemiesStillRegisteredUnhurtByLaterHits) {
  EnemyLevel level(TwoEnemies());
  level.KillPlayer();
  ProbedEnemy& a = level.EnemyNamed("A");
  // A is still registered when the player dies and can no longer be damaged, so its health stays
  // at the maximum.
  a.Health()->TakeDamage(5.0f);
  EXPECT_EQ(a.Health()->CurrentHealth(), a.Health()->MaxHealth());
}

TEST(EnemiesControllerTest, ThePlayersDeathStopsTheEnemiesStillRegistered) {
  EnemyLevel level(TwoEnemies());
  // Runs past both first throws at 5. The 30 frames after the player's death then add nothing to
  // the journal, which shows that A was stopped and not just slow.
  level.Frames(6);
  level.Kill(level.EnemyNamed("B"));
  level.KillPlayer();
  level.Frames(30);
  EXPECT_THAT(level.journal, ElementsAre("A throws 5", "B throws 5"));
  EXPECT_EQ(dynamic_cast<enemy_test::CountingShooter&>(*level.EnemyNamed("A").Shooter()).throws, 0);
  // Being stopped also makes A give up its cell.
  EXPECT_EQ(level.HeldBy(level.EnemyNamed("A")), (Vector2Int{-1, -1}));
}

TEST(EnemiesControllerTest, ThePlayersDeathStopsTheLivingEnemiesInTheRostersOrder) {
  std::vector<std::string> stopped;  // outlives the level, whose end interrupts the shooters again
  EnemyLevel level(Enemy("A", 0, 0, kQuick) + ", " + Enemy("B", 2, 0, kQuick) + ", " + Enemy("C", 4, 0, kQuick));
  for (const char* name : {"A", "B", "C"}) {
    // The shooters share one list, so it records the order in which they are interrupted across
    // enemies.
    dynamic_cast<enemy_test::CountingShooter&>(*level.EnemyNamed(name).Shooter()).interrupts = &stopped;
  }
  level.Kill(level.EnemyNamed("B"));
  // Discards whatever was recorded up to and including B's death, leaving only the interruptions
  // caused by the player's death.
  stopped.clear();

  level.KillPlayer();

  EXPECT_THAT(stopped, ElementsAre("A", "C"));
}

// An enemy whose object is destroyed without its death stays in the roster until the roster next
// walks it; from then on it is gone.
TEST(EnemiesControllerTest, ThePlayersDeathStopsTheOthersAndDropsAnEnemyDestroyedWithoutDying) {
  EnemyLevel level(TwoEnemies());
  level.Frames(6);
  ProbedEnemy& a = level.EnemyNamed("A");
  // Destroys the object without a death, so no death notification takes B off the roster. The
  // frame after it lets the destruction take effect.
  level.engine.Destroy(level.EnemyNamed("B").GameObject());
  level.Frames(1);
  EXPECT_NO_THROW(level.KillPlayer());
  level.Frames(30);
  EXPECT_THAT(level.journal, ElementsAre("A throws 5", "B throws 5"));
  // Stopping the enemies walked the roster, which dropped B's dead entry on the way and left A
  // alone.
  ASSERT_EQ(level.roster->RegisteredEnemies.size(), 1u);
  EXPECT_EQ(level.roster->RegisteredEnemies[0].Get(), &a);
  EXPECT_FALSE(a.Health()->CanBeDamaged);
}

TEST(EnemiesControllerTest, ActivationStartsTheOthersPastAnEnemyDestroyedWithoutDying) {
  // The extra text is spliced into the roster's JSON after other fields, hence the leading comma.
  EnemyLevel level(TwoEnemies(), R"(, "isAutoActivatesEnemies": false)");
  level.engine.Destroy(level.EnemyNamed("A").GameObject());
  level.Frames(1);
  EXPECT_NO_THROW(level.roster->ActivateAllEnemies());
  level.Frames(10);
  // One frame passes before activation and the throw comes five frames after it: 1 + 5 + 1 = 7.
  // A's dead entry comes first in the roster and must not stop the walk before B.
  EXPECT_THAT(level.journal, ElementsAre("B throws 7"));
}

TEST(EnemiesControllerTest, TheLastLivingEnemysDeathWinsThoughAnotherWasDestroyedWithoutDying) {
  EnemyLevel level(TwoEnemies());
  // B's entry is left dead in the roster. It must not count as a living enemy, or A's death would
  // never bring the win.
  level.engine.Destroy(level.EnemyNamed("B").GameObject());
  level.Frames(1);
  level.Kill(level.EnemyNamed("A"));
  EXPECT_THAT(level.level->winsAt, ElementsAre(0));
}

TEST(EnemiesControllerTest, WithoutAutoActivationNoEnemyActsUntilActivated) {
  EnemyLevel level(TwoEnemies(), R"(, "isAutoActivatesEnemies": false)");
  level.Frames(20);
  EXPECT_THAT(level.journal, IsEmpty());
  level.roster->ActivateAllEnemies();
  level.Frames(5);
  // Activated after 20 frames, both throw five frames later: 20 + 5 + 1 = 26.
  EXPECT_THAT(level.journal, ElementsAre("A throws 26", "B throws 26"));
}

TEST(EnemiesControllerTest, TakesTheEnemySettingsOfTheCurrentLevelsData) {
  // Compared by address, so the roster must hand back this very object; static storage keeps it
  // alive longer than the level.
  static const ProjectilePoolData special;
  EnemyLevel level(Enemy("A", 0, 0), "", LevelEnemySettings{55.0f, {&special}});
  EXPECT_EQ(level.roster->EnemySettings().specialAmmoChance, 55.0f);
  EXPECT_THAT(level.roster->EnemySettings().specialAmmoAvailable, ElementsAre(&special));
  EXPECT_EQ(level.game.log.Count(host::LogLevel::Error), 0);
}

TEST(EnemiesControllerTest, ALevelWithoutDataPlaysWithDefaultSettingsAfterAnError) {
  // With no level data the roster falls back to a special ammo chance of 20 and an empty ammo
  // list. The error is reported, but play goes on and A still throws at 5.
  EnemyLevel level(Enemy("A", 0, 0, kQuick), "", std::nullopt);
  EXPECT_EQ(level.roster->EnemySettings().specialAmmoChance, 20.0f);
  EXPECT_THAT(level.roster->EnemySettings().specialAmmoAvailable, IsEmpty());
  EXPECT_TRUE(level.game.log.Contains(host::LogLevel::Error, "Add LevelData for scene \"Level\" in LevelManager!"));
  level.Frames(4);
  EXPECT_THAT(level.journal, ElementsAre("A throws 5"));
}

}  // namespace
