/*
 * Holds a charge in a shipped level and checks the aiming aids against the shooter: the landing
 * marker and the power gauge with its ticks. A press on the player starts the charge, engine
 * frames raise the power, and the results are read back from the transforms on screen and in the
 * world. Except for the check that the marker starts hidden, PressOverThePlayer comes before these
 * readings, and it keeps the finger's position so that the lift happens at the same place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/EnemyLaneDefiner.h"
#include "game/player/LandingMarker.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "game/player/PowerGaugeTicks.h"
#include "game/player/UIShooterListener.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"
#include "support/ShippedGame.h"

namespace {

constexpr int kFourLaneLevel = 4;

// A charge held over the player's lane of the shipped fifth level, which has four enemy lanes.
class LandingGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    game.LoadLevel(kFourLaneLevel);
    game.engine.Tick();
    lanes = &game.Find<EnemyLaneDefiner>();
    shooter = dynamic_cast<PlayerShooter*>(game.Find<PlayerEntity>().Shooter());
  }

  void PressOverThePlayer() {
    finger = game.ScreenPointOf(game.Find<PlayerEntity>().Transform().Position());
    game.Press(finger);
  }

  // Lane 0 lies at the definer's own position and later lanes one separation further along z each;
  // -1 gives the place one separation before the first lane.
  float LaneDepth(int lane) { return lanes->Transform().Position().z + lanes->Separation() * static_cast<float>(lane); }

  test::ShippedGame game;
  EnemyLaneDefiner* lanes = nullptr;
  PlayerShooter* shooter = nullptr;
  host::Vector2 finger;
};

TEST_F(LandingGuide, TheMarkerStepsFromLaneToLaneAsThePowerGrowsAndHidesOnTheThrow) {
  auto& marker = game.Find<LandingMarker>();
  EXPECT_FALSE(marker.IsShown());
  PressOverThePlayer();

  std::vector<float> depths;
  for (int frame = 0; frame < 150; ++frame) {
    game.engine.Tick();
    // The marker may be hidden only while the power is below kShownFromPower; a hidden frame after
    // that fails at once.
    ASSERT_TRUE(marker.IsShown() || shooter->AccumulatedPower() < UIShooterListener::kShownFromPower);
    const float depth = marker.Transform().Position().z;
    // A depth is kept when it differs from the last one, so the frames spent in one lane count
    // once, and a step back would show as an extra entry.
    if (marker.IsShown() && (depths.empty() || depths.back() != depth)) depths.push_back(depth);
  }
  game.Lift(finger);
  game.engine.Tick();

  // Five stops for four lanes: below power 0.5 the marker stands at lane -1, and the lanes follow
  // from 0.5, 1.5, 2.5 and 3.5.
  EXPECT_THAT(depths, ::testing::ElementsAre(::testing::FloatEq(LaneDepth(-1)), ::testing::FloatEq(LaneDepth(0)),
                                             ::testing::FloatEq(LaneDepth(1)), ::testing::FloatEq(LaneDepth(2)),
                                             ::testing::FloatEq(LaneDepth(3))));
  EXPECT_FALSE(marker.IsShown());
}

TEST_F(LandingGuide, TheSpotStandsInTheHandsColumn) {
  PressOverThePlayer();
  game.RunSeconds(1.0f);

  const host::Vector3 spot = game.Find<LandingMarker>().spot->Position();
  // The expected point comes from the shooter at its current power, so the test does not depend on
  // the charge rate. Height is not compared.
  EXPECT_FLOAT_EQ(spot.x, shooter->TargetFor(shooter->AccumulatedPower()).x);
  EXPECT_FLOAT_EQ(spot.z, shooter->TargetFor(shooter->AccumulatedPower()).z);
}

TEST_F(LandingGuide, TheGaugeIsTallEnoughToReadAndTicksWhereEachLaneBegins) {
  PressOverThePlayer();
  game.RunSeconds(0.5f);

  auto& gauge = game.Find<UIShooterListener>();
  ASSERT_TRUE(gauge.view->ActiveInHierarchy());
  const auto corners = gauge.view->GetComponent<host::ui::RectTransform>()->WorldCorners();
  EXPECT_GE(corners[1].y - corners[0].y, 0.08f * 1280.0f) << "at least 8 % of the screen's height";

  auto& ticks = game.Find<PowerGaugeTicks>();
  const auto span = ticks.GetComponent<host::ui::RectTransform>()->WorldCorners();
  std::vector<float> shares;
  for (const auto& tick : ticks.ticks) {
    // Inactive ticks are skipped, so the number of shares must equal the number of lanes.
    if (!tick->GameObject().ActiveInHierarchy()) continue;
    const auto at = tick->WorldCorners();
    // The tick's middle as a share of the height of the tick area: 0.5 / 4 = 0.125 for the first
    // lane and 3.5 / 4 = 0.875 for the last.
    shares.push_back(((at[0].y + at[1].y) * 0.5f - span[0].y) / (span[1].y - span[0].y));
  }
  // Lane L is selected from power L + 0.5 of the four.
  EXPECT_THAT(shares, ::testing::ElementsAre(::testing::FloatNear(0.5f / 4, 1e-3f), ::testing::FloatNear(1.5f / 4, 1e-3f),
                                             ::testing::FloatNear(2.5f / 4, 1e-3f), ::testing::FloatNear(3.5f / 4, 1e-3f)));
}

}  // namespace
