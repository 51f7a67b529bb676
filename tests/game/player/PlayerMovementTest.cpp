/*
 * Moves the player by pointer input and checks the path of the drag point, as well as how dragging
 * and charging share one press. The drag point, read through Grip, starts at x = 1 and by default
 * covers half its remaining distance in a frame until it is near enough to count as arrived. Press
 * runs a frame itself, so a position read right after it already includes one step. Later tests
 * take control away by a block, a stun or a direct call, and check what becomes of the held press.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PlayerLaneDefiner.h"
#include "game/player/PlayerTestSupport.h"
#include "support/GameEngine.h"

namespace {

using ::testing::ElementsAre;

TEST(PlayerLaneDefinerTest, TheEdgesLieHalfTheWidthAlongTheLanesRightDirection) {
  test::GameEngine game;
  host::GameObject& lane = game.engine.Scenes().CreateScene("Level").CreateGameObject("Lane");
  lane.Transform().SetPosition({1, 0, 2});
  lane.Transform().SetEulerAngles({0, 90, 0});
  const auto& definer = lane.AddComponent<PlayerLaneDefiner>();
  // Turned by 90 degrees about y, the lane's right points along -z. Half the width is 3, so the
  // edges are at z 2 + 3 = 5 and 2 - 3 = -1.
  EXPECT_EQ(definer.LeftEdge(), (host::Vector3{1, 0, 5}));
  EXPECT_EQ(definer.RightEdge(), (host::Vector3{1, 0, -1}));
}

// The rig driven through the pointer, with the drag point's moves journalled.
class MovementFixture : public player_test::PlayerRig {
 public:
  explicit MovementFixture(const std::string& draggableFields = "") : PlayerRig("", draggableFields) {
    draggable->OnMovementStart.Add(&journal, [this] { journal.push_back("start"); });
    draggable->OnMovementEnd.Add(&journal, [this] { journal.push_back("end"); });
  }
  float GripX() { return Grip().Position().x; }

  std::vector<std::string> journal;
};

class PlayerMovementTest : public ::testing::Test, public MovementFixture {};

TEST_F(PlayerMovementTest, TheUnitStartsAtTheLaneCentreWithTheDragPointsShift) {
  EXPECT_TRUE(draggable->IsInit());
  EXPECT_EQ(player->Transform().Position(), host::Vector3::Zero());
  // The drag point stands at x = 1 while the unit is at 0, and that offset is the shift.
  EXPECT_EQ(draggable->DragShift(), (host::Vector3{1, 0, 0}));
}

TEST_F(PlayerMovementTest, TheDragPointFollowsByHalfTheRemainingDistanceAndArrives) {
  Press(-1);
  // From 1 towards -1: 0 after the press, then -0.5, -0.75, -0.875 and -0.9375, which is -1 +
  // 1/16.
  EXPECT_NEAR(GripX(), 0.0f, 1e-4);
  engine.RunFrames(4);
  EXPECT_NEAR(GripX(), -1.0f + 1.0f / 16, 1e-4);
  EXPECT_THAT(journal, ElementsAre("start"));
  // The 1/16 left counts as arrived: this frame ends the movement without closing the gap.
  engine.Tick();
  EXPECT_NEAR(GripX(), -1.0f + 1.0f / 16, 1e-4) << "within the arrival distance";
  EXPECT_THAT(journal, ElementsAre("start", "end"));
}

TEST_F(PlayerMovementTest, DraggingFarBeyondTheLaneStopsTheDragPointAtTheEdge) {
  Press(1);
  Move(40);
  engine.RunFrames(30);
  EXPECT_NEAR(GripX(), 3.0f, 0.1);
  // Halving the distance nears the edge from inside, so the point may fall a little short but must
  // not pass 3.
  EXPECT_LE(GripX(), 3.0f);
}

TEST_F(PlayerMovementTest, ReleasingStopsTheUnitWhereItIs) {
  Press(-3);
  const float released = GripX();
  Release(-3);
  EXPECT_EQ(GripX(), released);
  engine.RunFrames(3);
  EXPECT_EQ(GripX(), released);
  EXPECT_THAT(journal, ElementsAre("start", "end"));
}

TEST_F(PlayerMovementTest, WhileMovementIsBlockedAPressChargesButTheUnitStays) {
  // The block holds back the drag, not the shooter, so the same press and release still charge and
  // throw.
  draggable->SetMovementBlocked(true);
  Press(-3);
  engine.RunFrames(3);
  EXPECT_TRUE(shooter->IsCharging());
  EXPECT_EQ(GripX(), 1.0f);
  Release(-3);
  EXPECT_EQ(shooter->targets.size(), 1u);
}

TEST_F(PlayerMovementTest, AStunWhilePressingLosesTheReleaseAndRestartsNoCharge) {
  Press(0);
  Body().TakeStun(0.5f);
  Release(0);
  EXPECT_TRUE(shooter->targets.empty()) << "the release during the stun is lost";
  // Ten frames outlast the 0.5 s stun. Control is back by then, and the old press must not count
  // as still held.
  engine.RunFrames(10);
  EXPECT_FALSE(controller->IsUncontrollable());
  EXPECT_FALSE(shooter->IsCharging());
  Press(0);
  Release(0);
  EXPECT_EQ(shooter->targets.size(), 1u);
}

TEST_F(PlayerMovementTest, HoldingTheFingerDownStartsTheNextChargeOnceTheCooldownHasPassed) {
  Press(0);
  Release(0);
  Press(0);
  // The second press has already run one frame, so this tick makes 0.2 s and the next 0.3 s, by
  // which time the cooldown is over.
  engine.Tick();
  EXPECT_FALSE(shooter->IsCharging()) << "0.2 s after the throw";
  engine.Tick();
  EXPECT_TRUE(shooter->IsCharging()) << "0.3 s after the throw";
}

TEST_F(PlayerMovementTest, GivingControlBackForgetsAPressHeldWhileItWasOff) {
  Press(0);
  controller->SetIsUncontrollable(true);
  Release(0);
  EXPECT_TRUE(shooter->IsCharging()) << "the release was ignored";
  controller->SetUncontollable(false);
  // Clears the charge that outlived the ignored release, so a charge seen after the next frames
  // could only come from a remembered press.
  shooter->Interrupt();
  engine.RunFrames(3);
  EXPECT_FALSE(shooter->IsCharging());
}

// How far the drag point goes in one frame towards a target 2 to its left.
struct SeverityCase {
  const char* name;
  const char* severity;
  float afterOneFrame;
  // Whether the end of the movement is announced within the frames the test runs.
  bool arrives;
};

class PlayerMovementSeverityTest : public ::testing::TestWithParam<SeverityCase>, public MovementFixture {
 public:
  // The field is spliced as JSON text behind the draggable's other settings, hence the leading
  // comma. The severity stays text until the rig reads it.
  PlayerMovementSeverityTest() : MovementFixture(std::string(R"(, "movementLerpSeverity": )") + GetParam().severity) {}
};

TEST_P(PlayerMovementSeverityTest, TheSeverityIsTheFractionCoveredEachFrameClampedToOne) {
  Press(-1);
  EXPECT_NEAR(GripX(), GetParam().afterOneFrame, 1e-4);
  engine.RunFrames(30);
  // Two entries are the start and the end of one movement.
  EXPECT_EQ(journal.size() == 2, GetParam().arrives);
}

INSTANTIATE_TEST_SUITE_P(Severities, PlayerMovementSeverityTest,
                         ::testing::Values(SeverityCase{"OneJumpsAtOnce", "1", -1.0f, true},
                                           SeverityCase{"AboveOneAlsoJumps", "3", -1.0f, true},
                                           SeverityCase{"ZeroNeverMoves", "0", 1.0f, false},
                                           SeverityCase{"NegativeNeverMoves", "-0.5", 1.0f, false}),
                         [](const ::testing::TestParamInfo<SeverityCase>& param) { return param.param.name; });

}  // namespace
