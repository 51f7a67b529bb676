/*
 * Checks that tweens keep their identity, progress and order while many others are made and killed
 * around them, also in the middle of a step. The tests make tweens on plain floats, kill, complete
 * or add some from outside or from an update callback, and then compare each float with the number
 * of steps its tween should have taken. With linear tweens of 1 s and frames of 0.1 s, one step is
 * worth 0.1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace {

using host::tween::Ease;
using host::tween::Tween;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// Tweens live in a store that grows, drops the rows of dead tweens and moves the rest; a handle and
// the order tweens step in must come through all of that.
class TweenStoreTest : public test::TweenTest {
 protected:
  // Writes through the float's address, so the float has to stay in place for as long as the tween
  // runs.
  Tween LinearTo(float& target) { return tweens.To(&target, 1.0f, 1.0f).SetEase(Ease::Linear); }
};

TEST_F(TweenStoreTest, AHandleKeepsReachingItsTweenWhileTheStoreGrowsAndCompacts) {
  // Sized up front, since growing the vector later would move the floats the tweens write to.
  std::vector<float> others(3000);
  std::vector<Tween> made;
  Tween first;
  for (float& other : others) {
    made.push_back(LinearTo(other));
    // Made halfway through, so the watched tween has 1500 others before it and 1500 after it.
    if (made.size() == others.size() / 2) first = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear);
  }
  engine.RunFrames(2);
  first.Pause();
  // Kills every second tween, which leaves gaps on both sides of the watched one.
  for (std::size_t i = 0; i < made.size(); i += 2) made[i].Kill();
  engine.RunFrames(2);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_FLOAT_EQ(first.Elapsed(), 0.2f);
  first.Play();
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(first.Elapsed(), 0.5f);
  for (std::size_t i = 0; i < made.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(made[i].IsActive(), i % 2 == 1);
    // The survivors ran 2 + 2 + 3 = 7 frames, and the killed ones stopped after two.
    EXPECT_FLOAT_EQ(others[i], i % 2 == 1 ? 0.7f : 0.2f);
  }
}

TEST_F(TweenStoreTest, ATweenKilledOrCompletedInTheMiddleOfAStepLeavesTheOthersTheirOwnStep) {
  std::array<float, 5> values{};
  std::array<Tween, 5> made;
  for (std::size_t i = 0; i < made.size(); ++i) made[i] = LinearTo(values[i]);
  made[3].OnComplete(Noting("fourth"));
  // Runs in the third tween's turn, when the first two have stepped and the last two have not.
  made[2].OnUpdate([&] {
    made[0].Kill();
    made[3].Complete();
    made[4].Kill();
  });
  engine.Tick();
  EXPECT_THAT(values, ElementsAre(FloatEq(0.1f), FloatEq(0.1f), FloatEq(0.1f), 1.0f, 0.0f))
      << "the first had stepped already, the fourth completed once and the last never stepped";
  EXPECT_THAT(journal, ElementsAre("fourth@1"));
  engine.Tick();
  EXPECT_THAT(values, ElementsAre(FloatEq(0.1f), FloatEq(0.2f), FloatEq(0.2f), 1.0f, 0.0f));
  EXPECT_FALSE(made[3].IsActive());
}

TEST_F(TweenStoreTest, TweensMadeInNumbersInTheMiddleOfAStepWaitAndTheRestStillStepOnce) {
  std::array<float, 8> before{};
  std::vector<float> during(2000);
  int steps = 0;
  // In its second step, when the tweens after it are running steadily.
  LinearTo(before[0]).OnUpdate([&] {
    // Acts in the second step only; later steps must not add more tweens.
    if (++steps != 2) return;
    for (float& made : during) LinearTo(made);
  });
  for (std::size_t i = 1; i < before.size(); ++i) LinearTo(before[i]);
  engine.RunFrames(2);
  EXPECT_THAT(before, Each(FloatEq(0.2f)));
  // Tweens made during a step sit it out, while all eight older ones still take theirs.
  EXPECT_THAT(during, Each(0.0f));
  engine.Tick();
  EXPECT_THAT(before, Each(FloatEq(0.3f)));
  EXPECT_THAT(during, Each(FloatEq(0.1f)));
}

TEST_F(TweenStoreTest, TweensStepInTheOrderTheyWereMadeWhateverStorageTheyReuse) {
  std::vector<Tween> made;
  for (int i = 0; i < 10; ++i) made.push_back(FloatTo(1.0f, 0.3f).OnComplete(Noting("t" + std::to_string(i))));
  for (int i : {1, 3, 5, 7}) made[i].Kill();
  engine.Tick();
  // In the storage of the killed ones, between the others.
  for (int i = 0; i < 4; ++i) tweens.To(&value, 1.0f, 0.2f).OnComplete(Noting("u" + std::to_string(i)));
  engine.RunFrames(2);
  // The first group runs 0.3 s from frame 0 and the second 0.2 s from frame 1, so both end in
  // frame 3 and only the order of making decides the journal.
  EXPECT_THAT(journal, ElementsAre("t0@3", "t2@3", "t4@3", "t6@3", "t8@3", "t9@3", "u0@3", "u1@3", "u2@3", "u3@3"));
}

TEST_F(TweenStoreTest, ATweenMovedToUnscaledTimeBeforeItsTurnTakesItsStepOnTheUnscaledTurn) {
  float moved = 0.0f;
  float made = 0.0f;
  Tween later;
  bool acted = false;
  LinearTo(value).OnUpdate([&] {
    // Keeps the later steps from making another tween on the same float.
    if (acted) return;
    acted = true;
    // Its turn on scaled time has not come yet, so this step must count it once on unscaled time,
    // neither twice nor not at all.
    later.SetUnscaled();
    LinearTo(made).SetUnscaled();
  });
  later = LinearTo(moved);
  engine.Time().SetTimeScale(0.5f);
  engine.Tick();
  // Half the time scale makes a scaled step worth 0.05.
  EXPECT_FLOAT_EQ(value, 0.05f);
  EXPECT_FLOAT_EQ(moved, 0.1f) << "stepped once, on real time";
  EXPECT_EQ(made, 0.0f) << "made in the step, it waits for the next";
  engine.Tick();
  EXPECT_FLOAT_EQ(moved, 0.2f);
  EXPECT_FLOAT_EQ(made, 0.1f);
}

}  // namespace
