/*
 * Plays the first shipped level to its end and checks that the pointer and throws then do no more
 * harm. The fixture counts the player's charges and throws through the shooter's events; the
 * parameterised test ends the level by defeat or victory and presses behind the result window,
 * while the last test lets the player die with a throw in the air. Time has to run between the
 * steps, for windows to open and throws to fly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/health/HealthSystem.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "game/uikit/windows/WindowsController.h"
#include "support/ShippedGame.h"

namespace {

struct Outcome {
  const char* name;
  std::function<void(test::ShippedGame&)> bringAbout;
};

// GoogleTest finds this by its name and prints the outcome's name instead of the struct's bytes.
void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

void KillThePlayer(test::ShippedGame& game) { game.Find<PlayerEntity>().Health()->TakeDamage(1e6f); }

void KillEveryEnemy(test::ShippedGame& game) {
  // A copy of the list, so the loop stays valid if a death changes the registered enemies.
  auto enemies = game.Find<EnemiesController>().RegisteredEnemies;
  for (const auto& enemy : enemies) enemy->Health()->TakeDamage(1e6f);
}

// The first shipped level, counting the player's charges and throws.
class LevelOneThrows : public ::testing::Test {
 protected:
  void SetUp() override {
    game.LoadLevel(0);
    game.engine.Tick();
    // Attached after the level has loaded, as the shooter belongs to the level's player.
    shooter().OnChargeBegun.Add(this, [this] { ++charges; });
    shooter().OnAttackFired.Add(this, [this] { ++throws; });
  }

  PlayerShooter& shooter() { return *dynamic_cast<PlayerShooter*>(game.Find<PlayerEntity>().Shooter()); }
  // Any press on the field charges a throw; this one is clear of the result windows' buttons.
  static host::Vector2 AwayFromTheButtons() { return {70, 160}; }

  test::ShippedGame game;
  int charges = 0;
  int throws = 0;
};

class ResultWindowPointer : public LevelOneThrows, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ResultWindowPointer, APressBehindTheWindowChargesAndThrowsNothing) {
  GetParam().bringAbout(game);
  game.RunSeconds(1.0f);
  ASSERT_NE(Quillworks::UserInterfaceManager::WindowsController::Instance()->CurrentWindow(), nullptr);
  // Reads as missing once the shooter is destroyed. Without this check a reloaded level would also
  // leave both counts at 0.
  const host::Ref<PlayerShooter> shooterBefore(shooter());

  game.Press(AwayFromTheButtons());
  game.RunSeconds(1.0f);
  game.Drag(AwayFromTheButtons() + host::Vector2{40, 0});
  game.RunSeconds(1.0f);
  game.Lift(AwayFromTheButtons());
  game.RunSeconds(1.0f);

  ASSERT_TRUE(shooterBefore) << "the level is still the one that ended";
  EXPECT_EQ(charges, 0);
  EXPECT_EQ(throws, 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ResultWindowPointer,
                         ::testing::Values(Outcome{"Defeat", KillThePlayer}, Outcome{"Victory", KillEveryEnemy}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_F(LevelOneThrows, AThrowStillInFlightWhenThePlayerDiesHurtsNoEnemy) {
  // A standing enemy stays above the point pressed and in the lane the throw is meant for.
  game.Find<EnemiesController>().StopAllEnemies();
  EnemyEntityBase& enemy = *game.Find<EnemiesController>().RegisteredEnemies[0];
  const host::Vector2 under = game.ScreenPointOf({enemy.Transform().Position().x, 0, 0});
  game.Press(under);
  // Long enough to select the nearest lane, where this enemy stands.
  game.RunSeconds(0.5f);
  game.Lift(under);
  game.engine.RunFrames(2);
  // Without a throw in the air the health check at the end would prove nothing.
  ASSERT_EQ(throws, 1);

  KillThePlayer(game);
  game.RunSeconds(2.0f);

  EXPECT_EQ(enemy.Health()->CurrentHealth(), enemy.Health()->MaxHealth());
}

}  // namespace
