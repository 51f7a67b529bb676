/*
 * Checks that tweens of a single float, written straight to memory or through a setter, give
 * exactly the values of the general vector tween. The trio fixture starts the same timeline in all
 * three forms, steps them together and compares them after each step. One set of tests runs it
 * over a table of timings, another changes settings while the tweens run. The last tests cover
 * what belongs to the straight write alone: when the float is left untouched, and how the tween is
 * tied to its owner.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace {

using host::Vector2;
using host::tween::Ease;
using host::tween::LoopType;
using host::tween::Tween;

constexpr float kStart = 2.0f;
constexpr float kEnd = -3.0f;

// One timeline three ways: a float written straight, a float through a setter, and the x of a
// vector. The vector's tween always finds its play afresh, so it checks the steps the float
// tweens work out from what they last found.
class TweenTrio : public test::TweenTest {
 protected:
  // The tweens start from the current values, so this has to come before any step changes them.
  void Make(float duration) {
    trio = {tweens.To(&direct, kEnd, duration),
            tweens.To([this] { return set; }, [this](float v) { set = v; }, kEnd, duration),
            tweens.To([this] { return general; }, [this](Vector2 v) { general = v; }, Vector2{kEnd, 0.0f}, duration)};
  }
  void ForEach(const std::function<void(const Tween&)>& action) {
    for (const Tween& tween : trio) action(tween);
  }
  // Steps once and checks that all three agree exactly.
  void StepAndCompare(float frame, int at) {
    tweens.Step(frame, frame);
    SCOPED_TRACE("frame " + std::to_string(at));
    // Compared for equality, not nearness: a shortcut that rounds differently counts as a failure.
    EXPECT_EQ(direct, general.x);
    EXPECT_EQ(set, general.x);
    EXPECT_EQ(trio[0].IsActive(), trio[2].IsActive());
    EXPECT_EQ(trio[1].IsActive(), trio[2].IsActive());
  }

  float direct = kStart;
  float set = kStart;
  Vector2 general{kStart, 0.0f};
  std::array<Tween, 3> trio;
};

// Times are in seconds, frame being the length of one step and frames the number of steps.
// Negative loops mean endless. A row with finite loops needs enough steps to finish, since the
// test then expects the landing value: a delay of 0.35 and two plays of 0.4 take 1.15 s, and 40
// steps of 0.05 give 2 s.
struct Timing {
  const char* name;
  float duration;
  float delay;
  int loops;
  LoopType type;
  Ease ease;
  float frame;
  int frames;
};

constexpr Timing kTimings[] = {
    {"a single play with the default ease", 1.0f, 0.0f, 1, LoopType::Restart, Ease::Unset, 1.0f / 60.0f, 70},
    {"restarts with an in-out curve", 0.5f, 0.0f, 3, LoopType::Restart, Ease::InOutQuad, 1.0f / 60.0f, 100},
    {"endless yoyo overshooting", 0.3f, 0.2f, -1, LoopType::Yoyo, Ease::OutBack, 1.0f / 60.0f, 200},
    {"incremental plays", 0.25f, 0.0f, 4, LoopType::Incremental, Ease::Linear, 0.1f, 15},
    {"a delay and an ease out of line", 0.4f, 0.35f, 2, LoopType::Yoyo, Ease::InOutSine, 0.05f, 40},
    {"frames landing on the bounds of plays", 0.5f, 0.25f, 3, LoopType::Restart, Ease::OutCubic, 0.125f, 20},
    {"plays shorter than a frame", 0.05f, 0.0f, 5, LoopType::Yoyo, Ease::InCubic, 0.1f, 6},
    {"an endless tween of no length", 0.0f, 0.0f, -1, LoopType::Restart, Ease::Linear, 0.1f, 4},
    {"an end reached but for a hair's breadth", 0.3000005f, 0.0f, 1, LoopType::Restart, Ease::Linear, 0.1f, 5},
};

// Adds only the parameter, because the trio already brings the test fixture base.
class TweenTrioTimingTest : public TweenTrio, public ::testing::WithParamInterface<Timing> {};

TEST_P(TweenTrioTimingTest, FloatsWrittenStraightOrThroughASetterFollowTheGeneralWay) {
  const Timing& timing = GetParam();
  Make(timing.duration);
  ForEach([&](const Tween& tween) {
    tween.SetDelay(timing.delay).SetLoops(timing.loops, timing.type).SetEase(timing.ease);
  });
  for (int frame = 0; frame < timing.frames; ++frame) StepAndCompare(timing.frame, frame);
  // An endless tween has no landing value to check.
  if (timing.loops < 0) return;
  // An even number of yoyo plays ends back at the start, 2. Incremental plays add the whole
  // distance each time, so four of them land on 2 + (-5) * 4 = -18. The rest end at -3.
  float landing = kEnd;
  if (timing.type == LoopType::Yoyo && timing.loops % 2 == 0) landing = kStart;
  if (timing.type == LoopType::Incremental) landing = kStart + (kEnd - kStart) * static_cast<float>(timing.loops);
  EXPECT_EQ(direct, landing);
  EXPECT_FALSE(trio[0].IsActive());
}

INSTANTIATE_TEST_SUITE_P(Timings, TweenTrioTimingTest, ::testing::ValuesIn(kTimings),
                         [](const ::testing::TestParamInfo<Timing>& timing) {
                           std::string name = timing.param.name;
                           // Test names allow no spaces or punctuation, so "incremental plays"
                           // becomes "incremental_plays". The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

using TweenTrioChangeTest = TweenTrio;

// Whatever changes a running tween takes effect at its next step, however that step is worked out.
TEST_F(TweenTrioChangeTest, ChangesInMidPlayTakeEffectTheSameWay) {
  struct Change {
    int frame;
    std::function<void()> make;
  };
  std::array<int, 3> updates{};
  // The callback comes last: a tween with one never steps in place.
  const std::vector<Change> changes = {
      {0, [&] { ForEach([](const Tween& t) { t.SetLoops(-1, LoopType::Yoyo); }); }},
      {10, [&] { ForEach([](const Tween& t) { t.Pause(); }); }},
      {14, [&] { ForEach([](const Tween& t) { t.Play(); }); }},
      {18, [&] { ForEach([](const Tween& t) { t.SetEase(Ease::InOutCubic); }); }},
      {26, [&] { ForEach([](const Tween& t) { t.SetDelay(0.3f); }); }},
      {36, [&] { ForEach([](const Tween& t) { t.SetSnapping(); }); }},
      {40, [&] { ForEach([](const Tween& t) { t.SetSnapping(false).SetEase(Ease::Unset); }); }},
      {44, [&] { tweens.SetDefaultEase(Ease::OutBack); }},
      {48, [&] { ForEach([](const Tween& t) { t.SetUnscaled(); }); }},
      {52, [&] { ForEach([](const Tween& t) { t.SetLoops(-1, LoopType::Incremental); }); }},  // on a way back
      {60, [&] { ForEach([](const Tween& t) { t.Restart(); }); }},
      {75,
       [&] {
         // The index is captured by value, as the loop variable is gone when the callbacks run.
         for (std::size_t i = 0; i < trio.size(); ++i) trio[i].OnUpdate([&updates, i] { ++updates[i]; });
       }},
  };
  Make(0.7f);
  std::size_t next = 0;
  for (int frame = 0; frame < 95; ++frame) {
    // Applies at most one change per frame and looks only at the next in the list. Entries must
    // therefore have rising frames without duplicates: a second entry for the same frame would
    // never match and would hold up all those after it.
    if (next < changes.size() && changes[next].frame == frame) changes[next++].make();
    StepAndCompare(1.0f / 30.0f, frame);
  }
  // Without this, the two comparisons below would also pass if no callback had ever run.
  EXPECT_GT(updates[2], 0);
  EXPECT_EQ(updates[0], updates[2]);
  EXPECT_EQ(updates[1], updates[2]);
}

using DirectTweenTest = test::TweenTest;

TEST_F(DirectTweenTest, AStepThatMovesNoTimeLeavesTheFloatAlone) {
  tweens.To(&value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  engine.RunFrames(3);
  value = 7.0f;
  tweens.Step(0.0f, 0.0f);
  EXPECT_EQ(value, 7.0f);
  tweens.Step(0.1f, 0.1f);
  // The tween goes by elapsed time, 0.3 s and then 0.1 s more, so the 7 written in between does
  // not shift it.
  EXPECT_FLOAT_EQ(value, 0.4f);
}

TEST_F(DirectTweenTest, TheDestructionOfItsOwnerEndsItWithoutAnotherWriteOrCallback) {
  host::GameObject& holder = engine.Scenes().CreateScene("Other").CreateGameObject("Holder");
  auto& owner = holder.AddComponent<test::Trigger>();
  // A float of the owner's own would die with it; this one outlives it, to show it is left alone.
  const Tween tween = tweens.To(&value, 1.0f, 1.0f, &owner).SetEase(Ease::Linear).OnComplete(Noting("complete"));
  engine.RunFrames(3);
  engine.Destroy(holder);
  value = 7.0f;
  // A full second, longer than the 0.7 s left, so a surviving tween would have both written its
  // end value and noted its completion.
  engine.RunFrames(10);
  EXPECT_EQ(value, 7.0f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(journal.empty());
}

TEST_F(DirectTweenTest, ItsOwnerIsItsTarget) {
  auto& owner = object.AddComponent<test::Trigger>();
  const Tween tween = tweens.To(&value, 1.0f, 1.0f, &owner);
  // Found by the owner given at creation, with no separate call to set a target.
  EXPECT_EQ(tweens.KillAll(&owner), 1);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
