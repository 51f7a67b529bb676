/*
 * Checks the frame clock and the seeded random source. The clock tests feed frame lengths by hand,
 * and the random tests use fixed seeds, so a run doesn't depend on real time or luck.
 */
#include <set>

#include <gtest/gtest.h>

#include "host/core/Errors.h"
#include "host/core/Random.h"
#include "host/core/Time.h"

namespace {

TEST(TimeTest, ScaledTimeIsCappedPerFrameAndStopsAtScaleZero) {
  host::Time time;
  // Two seconds are over the cap, so only the scaled delta is cut. The unscaled total ignores both
  // cap and scale: 2.0 + 0.1 = 2.1.
  time.BeginFrame(2.0f);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 2.0f);
  EXPECT_FLOAT_EQ(time.DeltaTime(), time.MaximumDeltaTime());
  time.SetTimeScale(0.0f);
  time.BeginFrame(0.1f);
  EXPECT_EQ(time.DeltaTime(), 0.0f);
  EXPECT_EQ(time.FrameCount(), 2);
  EXPECT_NEAR(time.UnscaledTimeSinceStart(), 2.1, 1e-6);
}

TEST(TimeTest, NegativeScaleIsAnArgumentError) {
  host::Time time;
  try {
    time.SetTimeScale(-1.0f);
    FAIL() << "expected an argument error";
  } catch (const host::ArgumentException& error) {
    EXPECT_EQ(error.ParamName(), "value");
  }
  // The rejected value must not have been stored, so the scale is still 1.
  EXPECT_EQ(time.TimeScale(), 1.0f);
}

TEST(RandomTest, SameSeedGivesTheSameDraws) {
  host::Random a(42);
  host::Random b(42);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBoundAndCoversTheRest) {
  host::Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed range gives back its first bound instead of failing.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
  host::Random random(9);
  for (int i = 0; i < 2000; ++i) {
    const float draw = random.Range(2.0f, 3.0f);
    ASSERT_GE(draw, 2.0f);
    ASSERT_LE(draw, 3.0f);
  }
  EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, PercentRollSucceedsOnlyStrictlyBelowTheChance) {
  host::Random random(11);
  int hits = 0;
  for (int i = 0; i < 4000; ++i) {
    ASSERT_FALSE(random.PercentRoll(0.0f));
    hits += random.PercentRoll(25.0f) ? 1 : 0;
  }
  // With 4000 rolls at 25 percent the standard deviation is about 0.007, so a margin of 0.03 is
  // more than four of them.
  EXPECT_NEAR(hits / 4000.0, 0.25, 0.03);
}

}  // namespace
