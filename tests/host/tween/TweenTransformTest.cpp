/*
 * Checks the tweens that move, turn and scale a transform: jumps, punches, shakes, blendable
 * moves, rotations and plain moves. The tests place the transform, start a tween on it, mostly
 * with a linear ease so that positions follow directly from the frame count, and compare it
 * partway and at the end. Jumps, punches and shakes are watched for leaving the straight line and
 * for landing where they should. Blendable moves add their own change to whatever else happens to
 * the transform, and rotations depend on the mode that picks the way round.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenTestSupport.h"
#include "host/math/Quaternion.h"
#include "host/tween/TransformTweens.h"

namespace {

using host::Quaternion;
using host::Transform;
using host::Vector3;
using host::tween::Ease;
using host::tween::LoopType;
using host::tween::RotateMode;
using host::tween::Tween;

// Compares axis by axis, so a failure names the axis, with room for the rounding of several steps.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using TweenTransformTest = test::TweenTest;

TEST_F(TweenTransformTest, AJumpPeaksHalfwayAtItsPowerAboveTheLineAndLandsOnTheEnd) {
  transform.SetPosition({0.0f, 1.0f, 0.0f});
  host::tween::Jump(transform, {2.0f, 1.0f, 4.0f}, 1.5f, 1, 1.0f).SetEase(Ease::Linear);
  engine.RunFrames(5);
  // The middle of the straight line is (1, 1, 2), and the arc adds its full 1.5 to y there.
  ExpectNear(transform.Position(), {1.0f, 2.5f, 2.0f});
  engine.RunFrames(5);
  EXPECT_EQ(transform.Position(), (Vector3{2.0f, 1.0f, 4.0f}));
}

TEST_F(TweenTransformTest, SeveralJumpsLandBetweenTheirArcs) {
  // Two jumps in 0.4 s take 0.2 s each, so odd frames catch a peak and even ones a landing. Each
  // jump covers 2 of the 4 units along x.
  host::tween::LocalJump(transform, {4.0f, 0.0f, 0.0f}, 1.0f, 2, 0.4f).SetEase(Ease::Linear);
  engine.Tick();
  ExpectNear(transform.LocalPosition(), {1.0f, 1.0f, 0.0f});
  engine.Tick();
  ExpectNear(transform.LocalPosition(), {2.0f, 0.0f, 0.0f});
  engine.Tick();
  ExpectNear(transform.LocalPosition(), {3.0f, 1.0f, 0.0f});
}

TEST_F(TweenTransformTest, AJumpStartsFromWhereTheTransformIsWhenItsTurnComes) {
  tweens.NewSequence()
      .Append(host::tween::LocalMove(transform, {2.0f, 0.0f, 0.0f}, 0.2f))
      .Append(host::tween::LocalJump(transform, {2.0f, 0.0f, 2.0f}, 1.0f, 1, 0.2f).SetEase(Ease::Linear));
  engine.RunFrames(3);
  // Frame 3 is halfway through the jump. Its x stays at 2 because the jump starts where the move
  // ended; a start at the origin would put x at 1 here.
  ExpectNear(transform.LocalPosition(), {2.0f, 1.0f, 1.0f});
}

// Pairs a punch with a way to read what it changes, so that one loop can check position, rotation
// and scale alike.
struct PunchCase {
  const char* name;
  std::function<Tween(Transform&)> punch;
  std::function<Vector3(const Transform&)> read;  // a rotation as where it turns two axes
};

TEST_F(TweenTransformTest, PunchesEndWhereTheyStarted) {
  // None of the three starts at its default, so a punch that ended at zero or identity instead of
  // the start would fail.
  transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
  transform.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  transform.SetLocalScale({2.0f, 2.0f, 2.0f});
  const PunchCase cases[] = {
      {"position",
       [](Transform& t) {
         return host::tween::PunchPosition(t, {1.0f, 0.0f, 0.0f}, 1.0f, 4, 0.5f);
       },
       [](const Transform& t) { return t.LocalPosition(); }},
      {"rotation",
       [](Transform& t) {
         return host::tween::PunchRotation(t, {0.0f, 0.0f, 45.0f}, 1.0f);
       },
       [](const Transform& t) { return t.LocalRotation() * Vector3::Forward() + t.LocalRotation() * Vector3::Up(); }},
      {"scale",
       [](Transform& t) {
         return host::tween::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 3);
       },
       [](const Transform& t) { return t.LocalScale(); }},
  };
  for (const PunchCase& punch : cases) {
    SCOPED_TRACE(punch.name);
    const Vector3 before = punch.read(transform);
    punch.punch(transform);
    engine.RunFrames(3);
    // Without this check a punch that did nothing would pass, since it also ends where it started.
    EXPECT_GT((punch.read(transform) - before).Magnitude(), 1e-3f);
    // Brings the total to ten frames, the full 1 s, so the punch is over before the next case
    // begins.
    engine.RunFrames(7);
    ExpectNear(punch.read(transform), before);
  }
}

TEST_F(TweenTransformTest, APunchSwingsOutFullyThenBackPastTheStartByItsElasticity) {
  for (float elasticity : {1.0f, 0.0f}) {
    SCOPED_TRACE(elasticity);
    transform.SetLocalPosition({});
    // One vibration over 2 s, linear, so that frame 5 falls on the outward peak and frame 15 on
    // the swing back.
    host::tween::PunchPosition(transform, {1.0f, 0.0f, 0.0f}, 2.0f, 1, elasticity).SetEase(Ease::Linear);
    engine.RunFrames(5);
    ExpectNear(transform.LocalPosition(), {1.0f, 0.0f, 0.0f});
    engine.RunFrames(10);
    // By 1.5 s the swing has faded to half. An elasticity of 1 takes it to -0.5, and 0 keeps it
    // from passing the start at all.
    ExpectNear(transform.LocalPosition(), {-0.5f * elasticity, 0.0f, 0.0f});
    // Finishes the 2 s, so this punch does not overlap the one of the next pass.
    engine.RunFrames(5);
  }
}

TEST_F(TweenTransformTest, AShakeStaysWithinItsStrengthAndReturnsToTheStart) {
  transform.SetLocalPosition({1.0f, 1.0f, 1.0f});
  host::tween::ShakePosition(transform, 1.0f, {2.0f, 0.5f, 0.0f}, 8).SetEase(Ease::Linear);
  bool moved = false;
  // Stops one frame short of the end; the tenth frame, below, has to put the transform back.
  for (int frame = 0; frame < 9; ++frame) {
    engine.Tick();
    const Vector3 offset = transform.LocalPosition() - Vector3{1.0f, 1.0f, 1.0f};
    EXPECT_LE(std::abs(offset.x), 2.0f);
    EXPECT_LE(std::abs(offset.y), 0.5f);
    // A strength of 0 on an axis leaves that axis untouched.
    EXPECT_EQ(offset.z, 0.0f);
    // A shake that never moved would also stay within the limits, so some movement has to be seen.
    moved = moved || offset.Magnitude() > 0.1f;
  }
  EXPECT_TRUE(moved);
  engine.Tick();
  EXPECT_EQ(transform.LocalPosition(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(TweenTransformTest, AShakeWithoutRandomnessSwingsStraightBackAndFades) {
  host::tween::ShakePosition(transform, 0.6f, {1.0f, 1.0f, 1.0f}, 5, 0.0f).SetEase(Ease::Linear);
  engine.Tick();
  const Vector3 first = transform.LocalPosition();
  EXPECT_NEAR(first.Magnitude(), 1.0f, 1e-4f) << "a full-strength offset in a random direction";
  engine.Tick();
  // With no randomness the second offset points exactly the other way, and fading leaves it 0.8 of
  // the full strength.
  ExpectNear(transform.LocalPosition(), first * -0.8f);
}

TEST_F(TweenTransformTest, AShakeIsTheSameForTheSameSeed) {
  const auto shakeOnce = [](std::uint64_t seed) {
    host::EngineOptions options = test::TestEngine::Options();
    options.seed = seed;
    // A separate engine for each call, so that the seed is the only thing that differs between
    // runs.
    host::Engine other(options);
    host::Transform& t = other.Scenes().CreateScene("Shake").CreateGameObject("Shaken").Transform();
    host::tween::ShakePosition(t, 1.0f, {1.0f, 1.0f, 1.0f});
    other.RunFrames(3);
    return t.LocalPosition();
  };
  EXPECT_EQ(shakeOnce(7), shakeOnce(7));
  // Shows that the seed has an effect; a fixed shake would pass the line above as well.
  EXPECT_FALSE(shakeOnce(7) == shakeOnce(8));
}

TEST_F(TweenTransformTest, BlendableMovesAddUpWithEachOtherAndWithOtherChanges) {
  host::tween::BlendableMoveBy(transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  host::tween::BlendableMoveBy(transform, {0.0f, 2.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
  engine.RunFrames(5);
  // The first move is halfway to 1 on x, and the second, lasting 0.5 s, has added its whole 2 on
  // y.
  ExpectNear(transform.Position(), {0.5f, 2.0f, 0.0f});
  // A change from outside the tweens, which the steps that follow must keep.
  transform.SetPosition(transform.Position() + Vector3{0.0f, 0.0f, 3.0f});
  engine.RunFrames(5);
  ExpectNear(transform.Position(), {1.0f, 2.0f, 3.0f});
}

TEST_F(TweenTransformTest, RewindingABlendableMoveTakesBackOnlyItsOwnChange) {
  const Tween move = host::tween::BlendableLocalMoveBy(transform, {2.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  engine.RunFrames(5);
  transform.SetLocalPosition(transform.LocalPosition() + Vector3{0.0f, 1.0f, 0.0f});
  move.Rewind();
  // The move takes back the 1 it had added on x and leaves the 1 on y that was set from outside.
  ExpectNear(transform.LocalPosition(), {0.0f, 1.0f, 0.0f});
}

TEST_F(TweenTransformTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
  const struct {
    RotateMode mode;
    float halfwayYaw;
  } cases[] = {{RotateMode::ShortWay, 0.0f}, {RotateMode::Beyond360, 180.0f}};
  for (const auto& rotation : cases) {
    SCOPED_TRACE(rotation.halfwayYaw);
    transform.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    host::tween::LocalRotate(transform, {0.0f, 10.0f, 0.0f}, 1.0f, rotation.mode).SetEase(Ease::Linear);
    engine.RunFrames(5);
    EXPECT_EQ(transform.LocalRotation(), Quaternion::Euler(0.0f, rotation.halfwayYaw, 0.0f));
    engine.RunFrames(5);
    EXPECT_EQ(transform.LocalRotation(), Quaternion::Euler(0.0f, 10.0f, 0.0f));
  }
}

TEST_F(TweenTransformTest, AnEndlessIncrementalRotationKeepsTurningAndRewindsToWhereItBegan) {
  const Quaternion begin = Quaternion::Euler(10.0f, 0.0f, 0.0f);
  transform.SetRotation(begin);
  const Tween spin = host::tween::Rotate(transform, {10.0f, 90.0f, 0.0f}, 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1, LoopType::Incremental);
  engine.RunFrames(25);
  // 2.5 s is two and a half plays of 90 degrees each, 225 in all; the 10 degrees about x are the
  // same at both ends and stay.
  EXPECT_EQ(transform.Rotation(), Quaternion::Euler(10.0f, 225.0f, 0.0f));
  // Has to come before Kill, since a killed tween's handle no longer does anything.
  spin.Rewind();
  spin.Kill();
  EXPECT_EQ(transform.Rotation(), begin);
  EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTransformTest, MovesAndScalesReachTheirEndAndTheTransformIsTheirTarget) {
  transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
  host::tween::LocalMove(transform, {2.0f, 0.0f, 0.0f}, 1.0f).SetRelative();
  host::tween::Scale(transform, {3.0f, 3.0f, 3.0f}, 1.0f);
  // The delay lasts as long as the ten frames below, so this tween is still alive afterwards and
  // has not disturbed the relative move.
  const Tween move = host::tween::Move(transform, {0.0f, 0.0f, 9.0f}, 5.0f).SetDelay(1.0f);
  engine.RunFrames(10);
  // The relative move ends at 1 + 2 = 3.
  EXPECT_EQ(transform.LocalPosition(), (Vector3{3.0f, 0.0f, 0.0f}));
  EXPECT_EQ(transform.LocalScale(), (Vector3{3.0f, 3.0f, 3.0f}));
  // The move and the scale have completed and are gone, which leaves the delayed one. No test code
  // set its target: Move did that itself.
  EXPECT_EQ(tweens.KillAll(&transform), 1);
  EXPECT_FALSE(move.IsActive());
}

}  // namespace
