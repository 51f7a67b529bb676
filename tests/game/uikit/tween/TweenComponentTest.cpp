/*
 * Checks the run rules shared by tween components, with a CanvasGroup fade as the example:
 * direction, reset, interruption, stopping, killing and limits on settings. A test calls Execute,
 * steps the engine by frames and reads the alpha, while Watch adds the started and completed
 * events to the journal, so order and number can be compared. Execute(true) fades towards the
 * finish value and Execute(false) back from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/uikit/tween/TweenTestSupport.h"

namespace {

using ::testing::ElementsAre;
using TweenComponents::CanvasGroupFadeTween;
using tween_test::FadeSettings;

class TweenComponentTest : public tween_test::TweenFixture {};

TEST_F(TweenComponentTest, AFadeDesignedVisibleStartsHiddenAndRunsBothWays) {
  host::GameObject& object = scene.CreateGameObject("Panel");
  object.SetActive(false);
  object.AddComponent<host::ui::CanvasGroup>().alpha = 1.0f;
  auto& fade = object.AddComponent<CanvasGroupFadeTween>();
  fade.SetCurrentAlphaAsFinishValue = true;
  fade.OverrideValueOnAwake = true;
  fade.SetDuration(0.3f);
  // Waking takes the designed alpha 1 as EndAlpha and then puts the target at its start value 0,
  // so all settings above must be made before this line.
  object.SetActive(true);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f) << "the designed look becomes the finish value";
  EXPECT_FLOAT_EQ(fade.EndAlpha, 1.0f);

  fade.Execute(true);
  // The fade takes three frames of 0.1 s; the fourth leaves room for rounding.
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
  EXPECT_TRUE(fade.IsStraight());
  EXPECT_TRUE(fade.IsCompleted());

  fade.Execute(false);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
  // Starting a run clears the completion of the one before it at once, before any frame has
  // passed.
  EXPECT_FALSE(fade.IsCompleted());
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
  EXPECT_FALSE(fade.IsStraight());
  EXPECT_TRUE(fade.IsCompleted());
}

TEST_F(TweenComponentTest, AReverseRunWithResetSnapsToTheFinishValueFirst) {
  CanvasGroupFadeTween& fade = MakeFade("Panel");
  Watch(fade);
  fade.Execute(false);
  // No frame has run yet, so this value comes from the reset alone.
  EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
  engine.RunFrames(3);
  const float midway = AlphaOf(fade);
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
  EXPECT_THAT(journal, ElementsAre("Panel:started", "Panel:completed"));
}

TEST_F(TweenComponentTest, WithoutResetARunStartsFromWhereTheTargetIs) {
  CanvasGroupFadeTween& fade = MakeFade("Panel", {.resetOnExecute = false});
  fade.GetComponent<host::ui::CanvasGroup>()->alpha = 0.4f;
  fade.Execute(true);
  // With a reset the alpha would have jumped to the start value; here the run begins at 0.4 and
  // still ends on 1.
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.4f);
  engine.RunFrames(6);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
}

// The refused run must leave no trace: the alpha, the direction and the journal stay those of the
// first one. The setting protects a tween only while it plays.
TEST_F(TweenComponentTest, APlayingTweenThatCannotBeInterruptedIgnoresAnotherRun) {
  CanvasGroupFadeTween& fade = MakeFade("Panel", {.canBeInterrupted = false});
  Watch(fade);
  fade.Execute(true);
  engine.RunFrames(2);
  const float playing = AlphaOf(fade);
  fade.Execute(false);
  EXPECT_FLOAT_EQ(AlphaOf(fade), playing) << "no reset";
  EXPECT_TRUE(fade.IsStraight());
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
  EXPECT_THAT(journal, ElementsAre("Panel:started", "Panel:completed"));
  fade.Execute(false);
  EXPECT_FALSE(fade.IsStraight()) << "a finished tween runs again";
}

TEST_F(TweenComponentTest, AnInterruptingRunWithResetKillsTheStoppedTween) {
  CanvasGroupFadeTween& fade = MakeFade("Panel");
  Watch(fade);
  fade.Execute(true);
  engine.RunFrames(2);
  // Keeps its own handle to the first tween, because RunningTween() refers to the new one after
  // the next Execute.
  const host::tween::Tween first = fade.RunningTween();
  fade.Execute(false);
  EXPECT_FALSE(first.IsActive()) << "the stopped tween went back to the pool";
  EXPECT_TRUE(fade.RunningTween().IsPlaying());
  EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
  engine.RunFrames(6);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
  // Two starts but one completion: a killed tween does not report that it completed.
  EXPECT_THAT(journal, ElementsAre("Panel:started", "Panel:started", "Panel:completed"));
}

TEST_F(TweenComponentTest, AnEarlierTweenLeftRunningDoesNotCompleteTheLaterRun) {
  // Without a reset the first tween is not killed, and both run side by side. The first lasts from
  // frame 0 to 10 and the second from 5 to 15, so after 11 frames just the first has ended, and
  // after 16 both have.
  CanvasGroupFadeTween& fade = MakeFade("Panel", {.duration = 1.0f, .resetOnExecute = false});
  Watch(fade);
  fade.Execute(true);
  engine.RunFrames(5);
  fade.Execute(false);
  engine.RunFrames(6);
  EXPECT_FALSE(fade.IsCompleted()) << "the first tween has ended, the second has not";
  EXPECT_THAT(journal, ElementsAre("Panel:started", "Panel:started"));
  engine.RunFrames(5);
  EXPECT_TRUE(fade.IsCompleted());
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
  EXPECT_THAT(journal, ElementsAre("Panel:started", "Panel:started", "Panel:completed"));
}

// Stop takes the alpha back to the start and leaves the tween alive but paused, while Kill ends
// it. Neither of them adds a completion to the journal.
TEST_F(TweenComponentTest, StopRewindsAndKeepsTheTweenKillEndsItWithoutCompletion) {
  CanvasGroupFadeTween& fade = MakeFade("Panel", {.resetOnExecute = false});
  Watch(fade);
  fade.Execute(true);
  engine.RunFrames(3);
  fade.Stop();
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f);
  EXPECT_TRUE(fade.RunningTween().IsActive());
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(AlphaOf(fade), 0.0f) << "paused";
  fade.Kill();
  EXPECT_FALSE(fade.RunningTween().IsActive());
  EXPECT_THAT(journal, ElementsAre("Panel:started"));
}

TEST_F(TweenComponentTest, SettingsRefuseValuesBelowTheirMinimum) {
  CanvasGroupFadeTween& fade = MakeFade("Panel");
  // A value below -1 becomes 0 and not the nearest permitted value, while -1 itself is kept.
  fade.SetLoopCount(-5);
  EXPECT_EQ(fade.LoopCount(), 0);
  fade.SetLoopCount(-1);
  EXPECT_EQ(fade.LoopCount(), -1);
  fade.SetDuration(-1.0f);
  EXPECT_FLOAT_EQ(fade.Duration(), 0.0f);
  fade.SetDelay(-2.0f);
  EXPECT_FLOAT_EQ(fade.Delay(), 0.0f);
}

TEST_F(TweenComponentTest, AnEnableRunsInTheSetDirectionWhenAsked) {
  host::GameObject& object = scene.CreateGameObject("Panel");
  CanvasGroupFadeTween& fade = MakeFade(object);
  fade.SetExecuteOnEnable(true);
  fade.SetStraightOnEnable(false);
  // The object is already active, so it is switched off and on to make the enable happen with the
  // new settings.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(fade.IsStraight());
  // The reverse run begins with a reset to the finish value, which shows that the run has started
  // although no frame has passed.
  EXPECT_FLOAT_EQ(AlphaOf(fade), 1.0f);
}

}  // namespace
