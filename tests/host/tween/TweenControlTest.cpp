/*
 * Checks what a tween handle can do to its tween: kill, complete, pause, play, rewind and restart
 * it, and what becomes of tweens when their target is killed off or destroyed. The tests start a
 * tween, run some 0.1 s frames, act through the handle, then compare the value, the state the
 * handle reports and the journal of callbacks. IsActive tells whether the tween still exists, and
 * IsPlaying whether it is advancing. A handle whose tween is gone stays usable but does nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "host/tween/TransformTweens.h"

namespace {

using host::tween::Ease;
using host::tween::Tween;
using ::testing::ElementsAre;

using TweenControlTest = test::TweenTest;

TEST_F(TweenControlTest, KillWithoutCompletingLeavesTheValueAndRunsNothing) {
  const Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Noting("complete"));
  engine.RunFrames(3);
  tween.Kill();
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(value, 0.3f);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControlTest, KillWithCompleteAndCompleteJumpToTheEndAndRunTheCallback) {
  for (bool viaKill : {true, false}) {
    SCOPED_TRACE(viaKill);
    journal.clear();
    // The tween takes its start from the value, so the second pass must not begin at the 1 the
    // first one left.
    value = 0.0f;
    const Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Noting("complete"));
    engine.RunFrames(3);
    viaKill ? tween.Kill(true) : tween.Complete();
    EXPECT_EQ(value, 1.0f);
    // The engine runs on between passes, so the frame is 3 in the first and 6 in the second.
    EXPECT_THAT(journal, ElementsAre("complete@" + std::to_string(engine.Time().FrameCount())));
    EXPECT_FALSE(tween.IsActive()) << "a completed tween is killed automatically";
  }
}

TEST_F(TweenControlTest, CompletingBeforeTheFirstStepStartsFromTheCurrentValue) {
  value = 4.0f;
  // No step has run yet, so completing has to take the start value first: 4 plus the relative 1
  // gives 5.
  FloatTo(1.0f, 1.0f).SetRelative().Complete();
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweenControlTest, PauseHoldsAndPlayResumes) {
  const Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  engine.RunFrames(2);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsActive());
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(value, 0.2f);
  tween.Play();
  engine.RunFrames(3);
  // The three paused frames do not count: 0.2 s before the pause and 0.3 s after it make 0.5.
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenControlTest, RewindReturnsToTheStartValuePausedAndWaitsForTheDelayAgain) {
  value = 1.0f;
  const Tween tween = FloatTo(2.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.2f).OnComplete(Noting("complete"));
  engine.RunFrames(5);
  // Of the 0.5 s, the delay uses 0.2 s. The other 0.3 s moves the value from 1 towards 2.
  ASSERT_FLOAT_EQ(value, 1.3f);
  tween.Rewind();
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(tween.IsPlaying());
  // Rewinding also pauses, so these frames use up neither the delay nor the tween.
  engine.RunFrames(2);
  EXPECT_EQ(value, 1.0f);
  tween.Play();
  engine.RunFrames(2);
  EXPECT_EQ(value, 1.0f) << "the delay runs again";
  engine.Tick();
  EXPECT_FLOAT_EQ(value, 1.1f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenControlTest, AKeptTweenCanBeStoppedAndRestartedAfterItCompleted) {
  const Tween tween = FloatTo(1.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete(Noting("complete"));
  engine.RunFrames(6);
  EXPECT_TRUE(tween.IsActive());
  // Without auto-kill the tween outlives its completion in frame 5, stopped but still reachable.
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(value, 1.0f);
  tween.Play();
  engine.Tick();
  EXPECT_EQ(value, 1.0f) << "playing a completed tween does nothing";
  tween.Rewind();
  EXPECT_EQ(value, 0.0f);
  tween.Restart();
  engine.RunFrames(5);
  EXPECT_EQ(value, 1.0f);
  // Restart comes after frame 7, and another 0.5 s play ends in frame 12.
  EXPECT_THAT(journal, ElementsAre("complete@5", "complete@12"));
}

TEST_F(TweenControlTest, AStaleHandleIsInertEvenWhenItsStorageServesANewTween) {
  const Tween old = FloatTo(1.0f, 1.0f);
  old.Kill();
  float other = 0.0f;
  const Tween fresh = tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  // The old handle is used after a new tween was made, which may sit in the same storage. None of
  // these settings may reach the new tween; a delay of 5 s, for instance, would keep it at 0
  // below.
  old.SetEase(Ease::InQuad).SetDelay(5.0f).SetLoops(3).OnComplete(Noting("old")).Pause();
  old.Complete();
  old.Rewind();
  old.Kill(true);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(old.IsPlaying());
  // A dead handle answers with zero instead of throwing.
  EXPECT_EQ(old.Duration(), 0.0f);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(other, 0.2f);
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_FALSE(Tween{}.IsActive());
  Tween{}.Kill(true);
}

TEST_F(TweenControlTest, ACallbackMayKillTheTweenItBelongsTo) {
  Tween tween;
  tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    // Killing from the update callback keeps the value just written, and the three frames left no
    // longer move it.
    if (value >= 0.3f) tween.Kill();
  });
  engine.RunFrames(6);
  EXPECT_FLOAT_EQ(value, 0.3f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenControlTest, ACompletionCallbackMayRestartItsOwnKeptTween) {
  Tween tween;
  int plays = 0;
  tween = FloatTo(1.0f, 0.2f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
    // Restarting from within the completion works because the tween is kept. The third completion
    // does not restart it, so it ends stopped but active.
    if (++plays < 3) tween.Restart();
  });
  engine.RunFrames(10);
  EXPECT_EQ(plays, 3);
  EXPECT_TRUE(tween.IsActive());
}

// Has no behaviour of its own; it only gives tweens a target, and two of them on one object can be
// told apart.
class Target : public host::Component {};

TEST_F(TweenControlTest, KillAllEndsEveryTweenAndSequenceOfATargetOnly) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    journal.clear();
    value = 0.0f;
    Target& mine = object.AddComponent<Target>();
    Target& theirs = object.AddComponent<Target>();
    float other = 0.0f;
    const Tween tween = FloatTo(1.0f, 1.0f).SetTarget(&mine).OnComplete(Noting("tween"));
    const host::tween::Sequence sequence =
        tweens.NewSequence().AppendInterval(1.0f).AppendCallback(Noting("step")).SetTarget(&mine);
    const Tween kept = tweens.To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&theirs);
    engine.Tick();
    const host::Object* asObject = &mine;
    // Counts the tween and the sequence. The third tween has another target and is left alone,
    // although both targets sit on the same game object.
    EXPECT_EQ(tweens.KillAll(asObject, complete), 2) << "found through any base of the target";
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(kept.IsActive());
    if (complete) {
      EXPECT_EQ(value, 1.0f);
      // Completing runs the tween's callback and the callback on the sequence's timeline, in the
      // order the two were made.
      EXPECT_THAT(journal, ElementsAre("tween@" + std::to_string(engine.Time().FrameCount()),
                                       "step@" + std::to_string(engine.Time().FrameCount())));
    } else {
      EXPECT_TRUE(journal.empty());
    }
    // This tween's setter holds a reference to a local of this pass, so it has to end before the
    // local does.
    kept.Kill();
  }
}

TEST_F(TweenControlTest, DestroyingTheTargetKillsItsTweensWithoutCallbacks) {
  host::GameObject& holder = engine.Scenes().CreateScene("Other").CreateGameObject("Holder");
  Target& target = holder.AddComponent<Target>();
  const Tween tween = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetTarget(&target).OnComplete(Noting("complete"));
  const Tween moving = host::tween::LocalMove(holder.Transform(), {5.0f, 0.0f, 0.0f}, 1.0f);
  engine.RunFrames(2);
  engine.Destroy(holder);
  engine.RunFrames(10);
  // This tween writes a float of the fixture and is tied to the holder only through SetTarget, yet
  // it stops at 0.2 when the holder goes.
  EXPECT_FLOAT_EQ(value, 0.2f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(moving.IsActive());
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenControlTest, ATweenPausedWhenItsTargetDiedEndsAtItsFirstStepOnceItPlays) {
  host::GameObject& holder = engine.Scenes().CreateScene("Other").CreateGameObject("Holder");
  const Tween moving = host::tween::LocalMove(holder.Transform(), {5.0f, 0.0f, 0.0f}, 1.0f);
  const Tween fading = tweens.To(&value, 1.0f, 1.0f, &holder.AddComponent<Target>()).OnComplete(Noting("complete"));
  engine.RunFrames(2);
  moving.Pause();
  fading.Pause();
  engine.Destroy(holder);
  engine.RunFrames(3);
  // A value neither tween would produce, so any write after the target's death would show.
  value = 7.0f;
  moving.Play();
  fading.Play();
  // While paused the tweens take no steps. The first step after Play finds the target gone and
  // ends them, with no write and no completion.
  engine.Tick();
  EXPECT_EQ(value, 7.0f);
  EXPECT_FALSE(moving.IsActive());
  EXPECT_FALSE(fading.IsActive());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
