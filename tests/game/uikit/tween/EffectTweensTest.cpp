/*
 * Checks tweens that play an effect: a scale punch, a position shake, and a move onto another
 * transform. Make builds each one on its own object with a duration of 0.4 s, and the test then
 * calls Execute and steps the engine frame by frame. At 0.1 s a frame a run takes four frames, so
 * five are enough to see it finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/uikit/tween/EffectTweens.h"
#include "game/uikit/tween/TweenTestSupport.h"

namespace {

using TweenComponents::ChangePositionToTransformTween;
using TweenComponents::PushScaleTween;
using TweenComponents::ShakePositionTween;

class EffectTweensTest : public tween_test::TweenFixture {
 protected:
  template <class Kind>
  Kind& Make(const char* name) {
    host::GameObject& object = scene.CreateGameObject(name);
    object.SetActive(false);
    auto& kind = object.AddComponent<Kind>();
    kind.SetDuration(0.4f);
    // Activated only now, so that the component wakes with its duration already set.
    object.SetActive(true);
    return kind;
  }
  // The local scale after each frame of one run.
  std::vector<host::Vector3> ScalesOfARun(PushScaleTween& punch, bool straight) {
    std::vector<host::Vector3> scales;
    punch.Execute(straight);
    for (int frame = 0; frame < 5; ++frame) {
      engine.Tick();
      scales.push_back(punch.Transform().LocalScale());
    }
    return scales;
  }
};

TEST_F(EffectTweensTest, APunchInReversePunchesExactlyAsForwardAndEndsWhereItBegan) {
  auto& punch = Make<PushScaleTween>("Badge");
  punch.ScaleChange = {0.5f, 0.5f, 0.5f};
  punch.BounceCount = 3;
  punch.Elasticity = 0.5f;
  const std::vector<host::Vector3> forward = ScalesOfARun(punch, true);
  // Guards the comparisons below, which a punch that never moved the scale would also pass.
  EXPECT_TRUE(std::any_of(forward.begin(), forward.end(), [](host::Vector3 s) { return s != host::Vector3::One(); }));
  EXPECT_EQ(forward.back(), host::Vector3::One());
  EXPECT_TRUE(punch.IsCompleted());
  // Compares every frame exactly, so a reversed run must follow the same path and not a mirrored
  // one.
  EXPECT_EQ(ScalesOfARun(punch, false), forward);
}

TEST_F(EffectTweensTest, AShakeEndsWhereItBegan) {
  auto& shake = Make<ShakePositionTween>("Camera");
  shake.Transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  shake.Execute(true);
  engine.RunFrames(5);
  EXPECT_EQ(shake.Transform().LocalPosition(), (host::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_TRUE(shake.IsCompleted());
}

TEST_F(EffectTweensTest, AMoveOntoATransformGoesWhereItStoodAtTheStart) {
  auto& move = Make<ChangePositionToTransformTween>("Coin");
  bool started = false;
  move.OnStarted.Add(&started, [&] { started = true; });
  move.Execute(true);
  EXPECT_FALSE(started) << "it needs a target";
  host::GameObject& goal = scene.CreateGameObject("Goal");
  goal.Transform().SetPosition({4.0f, 0.0f, 0.0f});
  move.TargetPosition = goal.Transform();
  move.SetLoopCount(3);
  move.Execute(true);
  engine.Tick();
  // The goal moves after the first frame, yet the coin must still arrive at x = 4, where the goal
  // stood when the run began.
  goal.Transform().SetPosition({-4.0f, 0.0f, 0.0f});
  // Six frames in all cover one run of 0.4 s but not the 1.2 s that three loops would take.
  engine.RunFrames(5);
  EXPECT_EQ(move.Transform().Position(), (host::Vector3{4.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(move.IsCompleted()) << "loops are not applied";
}

}  // namespace
