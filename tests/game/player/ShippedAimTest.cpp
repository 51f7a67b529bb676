#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/battle/PositioningController.h"
#include "game/health/HealthSystem.h"
#include "game/player/PlayerDraggable.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "host/scene/Transform.h"
#include "support/ShippedGame.h"

namespace {

// The column the shots are aimed along: a middle cell, where both neighbours are real cells.
constexpr int kColumn = 1;

struct LevelLane {
  int level;
  int lane;
};

void PrintTo(const LevelLane& each, std::ostream* out) {
  *out << "level " << each.level + 1 << ", lane " << each.lane;
}

std::string Name(const ::testing::TestParamInfo<LevelLane>& info) {
  return "Level" + std::to_string(info.param.level + 1) + "Lane" + std::to_string(info.param.lane);
}

std::vector<LevelLane> EveryLaneOfEveryLevel() {
  std::vector<LevelLane> cases;
  for (const test::ShippedLevel& level : test::ShippedLevels()) {
    for (int lane = 0; lane < level.lanes; ++lane) cases.push_back({level.index, lane});
  }
  return cases;
}

std::vector<LevelLane> NearestLaneOfEveryLevel() {
  std::vector<LevelLane> cases;
  for (const LevelLane& each : EveryLaneOfEveryLevel()) {
    if (each.lane == 0) cases.push_back(each);
  }
  return cases;
}

// A shipped level with its enemies standing still: the target in `lane` of the aiming column, a
// bystander one lane nearer in the same column, every other enemy far off the field.
class ShippedAim : public ::testing::TestWithParam<LevelLane> {
 protected:
  void SetUp() override {
    game.LoadLevel(GetParam().level);
    // The roster starts its enemies on the level's first frame.
    game.engine.Tick();
    auto& roster = game.Find<EnemiesController>();
    roster.StopAllEnemies();
    const auto& cells = game.Find<PositioningController>().CellsPos();
    ASSERT_GE(roster.RegisteredEnemies.size(), 2u);
    target = roster.RegisteredEnemies[0].Get();
    bystander = roster.RegisteredEnemies[1].Get();
    const int lane = GetParam().lane;
    target->Transform().SetPosition(cells(kColumn, lane));
    bystander->Transform().SetPosition(lane > 0 ? cells(kColumn, lane - 1) : cells(kColumn, lane) + host::Vector3{60, 0, 0});
    for (std::size_t i = 2; i < roster.RegisteredEnemies.size(); ++i) {
      roster.RegisteredEnemies[i]->Transform().SetPosition({-60.0f - 5.0f * static_cast<float>(i), 0, 0});
    }
    game.engine.Tick();
  }

  PlayerEntity& Player() { return game.Find<PlayerEntity>(); }
  PlayerShooter& Shooter() { return *dynamic_cast<PlayerShooter*>(Player().Shooter()); }

  // Where the finger goes so that the unit stands at `x`: the finger leads the drag point.
  host::Vector2 FingerOver(float x) {
    const PlayerDraggable& draggable = *Player().Draggable();
    const host::Vector3 dragPoint = Player().Transform().Position() + draggable.DragShift();
    return game.ScreenPointOf({x + draggable.DragShift().x, dragPoint.y, dragPoint.z});
  }

  // Presses under the target, holds for `frames` and lets go; then waits for the throw to land.
  void ThrowHolding(int frames) {
    const host::Vector2 finger = FingerOver(target->Transform().Position().x);
    game.Press(finger);
    game.engine.RunFrames(frames);
    game.Lift(finger);
    game.RunSeconds(2.5f);
  }

  // Frames of charge that put the power in the middle of the lane's range (lane L is power L + 1).
  int FramesSelecting(int lane) {
    const float seconds = static_cast<float>(lane + 1) / Shooter().ChargeRate();
    return static_cast<int>(std::lround(seconds / test::ShippedGame::kFrameSeconds));
  }

  // A unit killed by the hit is gone once its death has played.
  static bool WasHit(const host::Ref<EnemyEntityBase>& enemy) {
    return !enemy || enemy->Health()->CurrentHealth() < enemy->Health()->MaxHealth();
  }

  test::ShippedGame game;
  host::Ref<EnemyEntityBase> target;
  host::Ref<EnemyEntityBase> bystander;
};

TEST_P(ShippedAim, AHoldSelectingTheLaneHitsItsEnemyAndPassesOverTheNearerOne) {
  ThrowHolding(FramesSelecting(GetParam().lane));

  EXPECT_TRUE(WasHit(target)) << "the enemy of the lane the charge selected";
  EXPECT_FALSE(WasHit(bystander)) << "the enemy one lane nearer, in the same column";
}

TEST_P(ShippedAim, AThrowAtAnEmptyLaneComesDownBeforeTheNextOne) {
  const int lane = GetParam().lane;
  if (lane == 0) GTEST_SKIP() << "no empty lane in front of the nearest";
  bystander->Transform().SetPosition({60, 0, 0});
  game.engine.Tick();

  ThrowHolding(FramesSelecting(lane - 1));

  EXPECT_FALSE(WasHit(target)) << "the enemy one lane beyond the empty lane the charge selected";
}

// The target stands in the nearest lane.
using ShippedTap = ShippedAim;

TEST_P(ShippedTap, FallsShortOfEveryEnemy) {
  ThrowHolding(1);

  EXPECT_FALSE(WasHit(target));
  EXPECT_FALSE(WasHit(bystander));
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLane, ShippedAim, ::testing::ValuesIn(EveryLaneOfEveryLevel()), Name);
INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ShippedTap, ::testing::ValuesIn(NearestLaneOfEveryLevel()), Name);

}  // namespace
