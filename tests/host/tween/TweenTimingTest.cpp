/*
 * Checks when a tween takes its steps and how much time each step adds: the frame it starts in,
 * delays, scaled and unscaled time, and steps in which a callback throws. A tween made before a
 * frame's tween step advances in that same step, while one made inside the step waits for the next
 * frame. The tests change the value, the time scale or the default ease between frames and compare
 * the result with the 0.1 s a frame is worth.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "TweenTestSupport.h"

namespace {

using host::tween::Ease;
using ::testing::ElementsAre;

using test::Trigger;

using TweenTimingTest = test::TweenTest;

TEST_F(TweenTimingTest, ATweenMadeBeforeTheTweenStepAdvancesInItAndCompletesWhenItsTimeIsUp) {
  FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Noting("complete"));
  engine.Tick();
  EXPECT_FLOAT_EQ(value, 0.1f);
  engine.RunFrames(8);
  EXPECT_FLOAT_EQ(value, 0.9f);
  EXPECT_TRUE(journal.empty());
  engine.Tick();
  EXPECT_EQ(value, 1.0f);
  EXPECT_THAT(journal, ElementsAre("complete@10"));
}

TEST_F(TweenTimingTest, ATweenMadeInAFrameUpdateStartsInThatFramesTweenStep) {
  // The component's update runs before the tween step of the same frame, so the new tween already
  // gets 0.1 s.
  object.AddComponent<Trigger>().onUpdate = [this] { FloatTo(1.0f, 1.0f).SetEase(Ease::Linear); };
  engine.Tick();
  EXPECT_FLOAT_EQ(value, 0.1f);
}

TEST_F(TweenTimingTest, ATweenMadeInsideTheTweenStepWaitsForTheNextOne) {
  float second = 0.0f;
  FloatTo(1.0f, 0.0f).OnComplete([&] {
    Note("first");
    // Both new tweens write the same float, so its final value tells which of them stepped last.
    tweens.To([&] { return second; }, [&](float v) { second = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return second; }, [&](float v) { second = v; }, 5.0f, 0.0f).OnComplete(Noting("zero"));
  });
  engine.Tick();
  EXPECT_THAT(journal, ElementsAre("first@1"));
  EXPECT_EQ(second, 0.0f);
  engine.Tick();
  EXPECT_THAT(journal, ElementsAre("first@1", "zero@2")) << "a tween of duration 0 completes in its first step";
  EXPECT_EQ(second, 5.0f) << "made later, the zero-length tween writes last";
}

TEST_F(TweenTimingTest, ADelayHoldsTheTweenAndItsStartValueIsTakenWhenTheDelayEnds) {
  FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.3f);
  engine.RunFrames(2);
  // Changed while the delay still runs; a start value taken when the tween was made would be 0.
  value = 0.5f;
  engine.RunFrames(1);
  EXPECT_FLOAT_EQ(value, 0.5f) << "the delay ends here and the tween starts from where the value is";
  engine.RunFrames(5);
  // 0.8 s less the 0.3 s delay is half the tween, from 0.5 to 1.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTimingTest, ATweenWithoutAnEaseFollowsTheManagersDefault) {
  FloatTo(1.0f, 1.0f);
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(value, 0.75f) << "out-quad halfway";
  tweens.SetDefaultEase(Ease::Linear);
  engine.RunFrames(2);
  // The default is looked up while the tween runs and not fixed when it is made: 0.7 s now reads
  // as 0.7, where out-quad would give 0.91.
  EXPECT_FLOAT_EQ(value, 0.7f);
}

TEST_F(TweenTimingTest, ScaledTweensStandStillWhileTheTimeScaleIsZeroAndUnscaledOnesGoOn) {
  float unscaled = 0.0f;
  FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  engine.RunFrames(2);
  engine.Time().SetTimeScale(0.0f);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(value, 0.2f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  engine.Time().SetTimeScale(1.0f);
  engine.Tick();
  EXPECT_FLOAT_EQ(value, 0.3f);
}

TEST_F(TweenTimingTest, ATweenMovedToUnscaledTimeAfterItStartedKeepsItsProgress) {
  const host::tween::Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  engine.RunFrames(3);
  tween.SetUnscaled();
  engine.Time().SetTimeScale(0.0f);
  engine.RunFrames(2);
  tween.SetUnscaled(false);
  engine.RunFrames(2);
  // Three scaled frames and two unscaled ones make 0.5 s. The two frames back on scaled time add
  // nothing while the scale is zero.
  EXPECT_FLOAT_EQ(value, 0.5f);
  engine.Time().SetTimeScale(1.0f);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 0.7f) << "advanced once a step, whichever lists it has been on";
}

TEST_F(TweenTimingTest, RelativeAndSnappedValues) {
  value = 2.0f;
  // The end becomes 2 + 3 = 5. Snapping rounds only what is written, so the tween's own progress
  // does not drift.
  FloatTo(3.0f, 1.0f).SetEase(Ease::Linear).SetRelative().SetSnapping();
  engine.RunFrames(2);
  EXPECT_EQ(value, 3.0f) << "2.6 rounds to 3";
  engine.RunFrames(3);
  EXPECT_EQ(value, 4.0f) << "3.5 rounds to the even 4";
  engine.RunFrames(5);
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenTimingTest, AnExceptionFromACallbackIsLoggedAndTheStepGoesOn) {
  FloatTo(1.0f, 0.0f).OnComplete([] { throw std::runtime_error("boom"); });
  float other = 0.0f;
  // Made after the throwing tween and so stepped after it; reaching 1 shows that the exception did
  // not cut the step short.
  tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.0f);
  engine.Tick();
  EXPECT_EQ(other, 1.0f);
  // Stops the test here when the log is empty, because back() on an empty container is undefined.
  ASSERT_FALSE(fixture.log.Entries().empty());
  EXPECT_EQ(fixture.log.Entries().back().text, "Unhandled error in a tween callback: boom");
}

}  // namespace
