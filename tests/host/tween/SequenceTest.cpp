/*
 * Checks how a sequence plays tweens, intervals and callbacks on one timeline, driven by an engine
 * whose frames last 0.1 s. The tests chain a timeline together, advance the engine with Tick or
 * RunFrames, then look at the tweened floats and at the journal, where a note carries the frame it
 * was made in. A timeline position of 0.3 s therefore appears as frame 3. Later tests cover what
 * handles do to a sequence: killing, completing or rewinding it, also from inside its own
 * callbacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "TweenTestSupport.h"
#include "host/core/Errors.h"
#include "host/tween/TransformTweens.h"

namespace {

using host::tween::Ease;
using host::tween::Sequence;
using ::testing::ElementsAre;

using SequenceTest = test::TweenTest;

TEST_F(SequenceTest, IntervalsAndCallbacksFireAtTheirFramesAndTheCompletionComesLast) {
  // An attack: wind-up, throw, fire, recovery, done.
  tweens.NewSequence()
      .AppendInterval(0.3f)
      .AppendCallback(Noting("throw"))
      .AppendCallback(Noting("fired"))
      .AppendInterval(0.4f)
      .AppendCallback(Noting("done"))
      .OnComplete(Noting("complete"));
  // Three frames more than the 0.7 s timeline needs, so a callback that fired twice or late would
  // show in the journal.
  engine.RunFrames(10);
  // The intervals end at 0.3 s and 0.3 + 0.4 = 0.7 s. Items at the same position fire in the order
  // they were appended.
  EXPECT_THAT(journal, ElementsAre("throw@3", "fired@3", "done@7", "complete@7"));
}

TEST_F(SequenceTest, TweensRunOneAfterAnotherFromWhereThePreviousLeftTheValue) {
  tweens.NewSequence()
      .Append(FloatTo(1.0f, 0.5f).SetEase(Ease::Linear))
      .Append(FloatTo(3.0f, 0.5f).SetEase(Ease::Linear))
      .OnComplete(Noting("complete"));
  engine.RunFrames(3);
  // 0.3 s is 0.6 of the way through the first 0.5 s tween.
  EXPECT_FLOAT_EQ(value, 0.6f);
  engine.RunFrames(4);
  // At 0.7 s the second tween is 0.2 of its 0.5 s in and runs from 1 to 3: 1 + 2 * 0.4 = 1.8. A
  // start value taken while the sequence was being built would be 0 and give 1.2.
  EXPECT_FLOAT_EQ(value, 1.8f);
  engine.RunFrames(3);
  EXPECT_EQ(value, 3.0f);
  EXPECT_THAT(journal, ElementsAre("complete@10"));
}

TEST_F(SequenceTest, JoinAndInsertPlaceItemsOnTheTimeline) {
  float other = 0.0f;
  const auto otherTo = [&](float end, float duration) {
    return tweens.To([&] { return other; }, [&](float v) { other = v; }, end, duration).SetEase(Ease::Linear);
  };
  // The appended tween spans 0.2 s to 0.6 s and sets the length of the whole. The joined one
  // shares its start and spans 0.2 s to 0.4 s, while the inserted items sit at absolute times
  // without moving the others.
  tweens.NewSequence()
      .AppendInterval(0.2f)
      .Append(FloatTo(1.0f, 0.4f).SetEase(Ease::Linear))
      .Join(otherTo(2.0f, 0.2f))
      .Insert(0.1f, otherTo(-1.0f, 0.0f))
      .InsertCallback(0.4f, Noting("inserted"))
      .OnComplete(Noting("complete"));
  engine.Tick();
  // The tween of length 0 at 0.1 s writes its end value in the first frame, which is where the
  // joined tween then starts.
  EXPECT_EQ(other, -1.0f);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(value, 0.25f);
  // Halfway from -1 to 2 at 0.3 s.
  EXPECT_FLOAT_EQ(other, 0.5f) << "joined the tween that starts at 0.2";
  engine.RunFrames(3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(other, 2.0f);
  EXPECT_THAT(journal, ElementsAre("inserted@4", "complete@6"));
}

TEST_F(SequenceTest, AnEndlessUnscaledSequenceRestartsEachPlayAndIgnoresTheTimeScale) {
  tweens.NewSequence()
      .AppendCallback(Noting("point"))
      .AppendInterval(0.5f)
      .AppendCallback(Noting("press"))
      .AppendInterval(0.5f)
      .SetLoops(-1)
      .SetUnscaled();
  engine.Time().SetTimeScale(0.0f);
  engine.RunFrames(21);
  // A play lasts 1 s, and the step that ends one play also starts the next, so the callback at
  // position 0 fires in frames 10 and 20.
  EXPECT_THAT(journal, ElementsAre("point@1", "press@5", "point@10", "press@15", "point@20"));
}

TEST_F(SequenceTest, LoopsRewindTheNestedTweensForEveryPlay) {
  tweens.NewSequence().Append(FloatTo(1.0f, 0.5f).SetEase(Ease::Linear)).SetLoops(3).OnComplete(Noting("complete"));
  engine.RunFrames(7);
  // 0.7 s is 0.2 s into the second play, which runs from 0 again and not from the 1 the first play
  // ended on.
  EXPECT_FLOAT_EQ(value, 0.4f);
  engine.RunFrames(8);
  EXPECT_EQ(value, 1.0f);
  EXPECT_THAT(journal, ElementsAre("complete@15"));
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
  // Declared before it is assigned because the callback captures it by reference; the callback
  // first runs in a later step, when the handle is set.
  Sequence sequence;
  sequence = tweens.NewSequence()
                 .Append(FloatTo(1.0f, 0.2f).SetEase(Ease::Linear))
                 .AppendCallback([&] {
                   // The callback itself runs on to its end, but the next callback at the same 0.2
                   // s and the completion are dropped.
                   sequence.Kill();
                   Note("ended");
                 })
                 .AppendCallback(Noting("after"))
                 .OnComplete(Noting("complete"));
  engine.RunFrames(5);
  EXPECT_THAT(journal, ElementsAre("ended@2"));
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(value, 1.0f);
}

TEST_F(SequenceTest, ACallbackMayCompleteItsOwnSequence) {
  Sequence sequence;
  sequence = tweens.NewSequence()
                 .AppendCallback([&] { sequence.Kill(true); })
                 .AppendInterval(1.0f)
                 .AppendCallback(Noting("rest"))
                 .Append(FloatTo(1.0f, 1.0f))
                 .OnComplete(Noting("complete"));
  engine.RunFrames(3);
  // Completing from the first callback plays the remaining 2 s at once, so everything lands in
  // frame 1.
  EXPECT_THAT(journal, ElementsAre("rest@1", "complete@1"));
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ACompletionCallbackMayStartTheNextRepetitionWhichBeginsNextFrame) {
  int repetitions = 0;
  std::function<void()> repeat = [&] {
    // The fourth call makes no sequence, which ends the chain.
    if (++repetitions > 3) return;
    tweens.NewSequence().AppendCallback(Noting("begin")).AppendInterval(0.2f).OnComplete(repeat);
  };
  repeat();
  engine.RunFrames(8);
  // The first sequence completes in frame 2. Its successor is made during that step and so begins
  // in frame 3.
  EXPECT_THAT(journal, ElementsAre("begin@1", "begin@3", "begin@5"));
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweensAndControlOfANestedTweenDoesNothing) {
  const host::tween::Tween nested = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  const Sequence sequence = tweens.NewSequence().Append(nested);
  engine.RunFrames(2);
  // Once nested, the tween is driven by its sequence alone, and these two calls change nothing:
  // the value still reaches 0.3 in the third frame.
  nested.Kill();
  nested.Pause();
  engine.Tick();
  EXPECT_FLOAT_EQ(value, 0.3f);
  EXPECT_TRUE(nested.IsPlaying()) << "it answers for its sequence";
  sequence.Rewind();
  EXPECT_EQ(value, 0.0f);
  sequence.Kill();
  EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, CompletingAnEndlessSequenceEndsThePlayItIsIn) {
  const Sequence sequence = tweens.NewSequence()
                                .AppendCallback(Noting("begin"))
                                .AppendInterval(0.5f)
                                .AppendCallback(Noting("end"))
                                .SetLoops(-1)
                                .OnComplete(Noting("complete"));
  engine.RunFrames(7);
  sequence.Complete();
  // At 0.7 s the second play is 0.2 s in. Completing runs what is left of that play and then the
  // completion, with no third play.
  EXPECT_THAT(journal, ElementsAre("begin@1", "end@5", "begin@5", "end@7", "complete@7"));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnEndlessSequenceWithoutLengthPlaysOnceAStep) {
  int plays = 0;
  tweens.NewSequence().AppendCallback([&] { ++plays; }).SetLoops(-1);
  engine.RunFrames(3);
  // Such a play takes no time, so the step has to stop after one instead of looping forever.
  EXPECT_EQ(plays, 3);
}

TEST_F(SequenceTest, ANestedTweenWhoseTransformIsDestroyedIsDroppedAndTheSequenceGoesOn) {
  host::GameObject& doomed = engine.Scenes().CreateScene("Other").CreateGameObject("Doomed");
  const host::tween::Tween move = host::tween::LocalMove(doomed.Transform(), {1.0f, 0.0f, 0.0f}, 1.0f);
  tweens.NewSequence().Append(move).AppendCallback(Noting("after")).SetLoops(2);
  engine.RunFrames(3);
  engine.Destroy(doomed);
  engine.RunFrames(30);
  EXPECT_FALSE(move.IsActive());
  // The dropped tween still takes up its 1 s, so the callback comes at the end of each 1 s play.
  EXPECT_THAT(journal, ElementsAre("after@10", "after@20")) << "the sequence keeps its timeline";
}

TEST_F(SequenceTest, OnlyNewTweensJoinAndOnlyUnstartedSequencesChange) {
  const host::tween::Tween running = FloatTo(1.0f, 1.0f);
  const Sequence started = tweens.NewSequence().AppendInterval(1.0f);
  engine.Tick();
  EXPECT_THROW(tweens.NewSequence().Append(running), host::ArgumentException);
  const host::tween::Tween fresh = FloatTo(1.0f, 1.0f);
  EXPECT_THROW(started.Append(fresh), std::logic_error);
  EXPECT_THROW(started.AppendCallback([] {}), std::logic_error);
  // The refused Append above left the tween free, so another sequence can still take it.
  tweens.NewSequence().Append(fresh);
  EXPECT_THROW(tweens.NewSequence().Append(fresh), host::ArgumentException) << "already in a sequence";
  // A default-made handle refers to no sequence, and building on it does nothing and does not
  // throw.
  Sequence{}.Append(fresh).AppendInterval(1.0f);
}

}  // namespace
