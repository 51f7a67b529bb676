/*
 * Runs each shipped level and counts simulated frames until a registered enemy fires. Callbacks on
 * the enemies' shooters set one shared flag, which ends the loop.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/player/ShooterBase.h"
#include "support/ShippedGame.h"

namespace {

class ShippedPace : public ::testing::TestWithParam<int> {};

// A player who has just started a level waits no longer than this for the enemies to act.
TEST_P(ShippedPace, TheFirstEnemyThrowLeavesWithinTwoSecondsOfTheStart) {
  test::ShippedGame game;
  game.LoadLevel(GetParam());
  int frames = 0;
  bool thrown = false;
  for (const auto& enemy : game.Find<EnemiesController>().RegisteredEnemies) {
    enemy->Shooter()->OnAttackFired.Add(&thrown, [&thrown] { thrown = true; });
  }

  // The cap of 600 frames lets a level where nobody fires fail on the assertion below instead of
  // looping forever.
  while (!thrown && frames < 600) {
    game.engine.Tick();
    ++frames;
  }

  ASSERT_TRUE(thrown);
  EXPECT_LE(frames * test::ShippedGame::kFrameSeconds, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ShippedPace, ::testing::ValuesIn(test::ShippedLevelIndices()),
                         [](const auto& each) { return "Level" + std::to_string(each.param + 1); });

}  // namespace
