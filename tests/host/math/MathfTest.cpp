/*
 * Checks the scalar math helpers of Mathf: rounding, tolerant comparison, angle wrapping,
 * interpolation, stepping, sign and clamping. The tests share no state, so they can run in any
 * order. The wider ones loop over a table of cases and name the current case with SCOPED_TRACE, so
 * that a failure shows its inputs. Results that float arithmetic should hit exactly use EXPECT_EQ,
 * and the rest allow a small error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/math/Mathf.h"

namespace host {
namespace {

TEST(MathfTest, RoundSendsHalvesToEven) {
  struct Case {
    float value;
    float expected;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; rounding halves away from
  // zero would fail on 0.5 and 2.5.
  const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},  {3.5f, 4.0f},  {-0.5f, -0.0f},
                        {-1.5f, -2.0f}, {-2.5f, -2.0f}, {0.49f, 0.0f}, {0.51f, 1.0f}, {-1.51f, -2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Mathf::Round(c.value), c.expected);
    // Negative zero compares equal to zero, so the line above can't tell them apart. The sign bit
    // shows that -0.5 rounds to -0.
    EXPECT_EQ(std::signbit(Mathf::Round(c.value)), std::signbit(c.expected));
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.expected));
  }
}

TEST(MathfTest, FloorAndCeilToIntGoTowardsTheirInfinity) {
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
  EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
}

TEST(MathfTest, ApproximatelyIsRelativeForLargeValuesAndTinyNearZero) {
  struct Case {
    float a;
    float b;
    bool expected;
  };
  const Case cases[] = {
      {0.0f, 0.0f, true},         {0.0f, 1e-44f, true},                                // within 8 denormal steps
      {0.0f, 1e-40f, false},                                                           // no relative slack at zero
      {1.0f, 1.0000001f, true},   {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},  // slack scales with magnitude
      {1e6f, 1e6f + 2.0f, false}, {-1e6f, 1e6f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
    // The swapped call checks that the tolerance doesn't depend on argument order.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
  }
}

TEST(MathfTest, DeltaAngleTakesTheShortestWayAround) {
  struct Case {
    float current;
    float target;
    float expected;
  };
  // The result lies above -180 and up to 180: 10 to 350 is 340 raw, less a full turn is -20.
  // Exactly 180 stays positive, while 181 becomes -179.
  const Case cases[] = {{10.0f, 350.0f, -20.0f},  {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                        {0.0f, 181.0f, -179.0f},  {0.0f, 540.0f, 180.0f}, {720.0f, 0.0f, 0.0f},
                        {-170.0f, 170.0f, -20.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f);
  }
}

TEST(MathfTest, AngleHelpersWrapThroughZero) {
  // The sum is not wrapped back: 350 plus half of the 20 degree difference is 360, not 0. The next
  // line clamps t to 1 and gives 370.
  EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  // A step that covers the remaining 20 degrees returns the target as given, 10 and not 370.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathfTest, RepeatAndPingPong) {
  EXPECT_NEAR(Mathf::Repeat(7.5f, 5.0f), 2.5f, 1e-6f);
  EXPECT_NEAR(Mathf::Repeat(-1.0f, 5.0f), 4.0f, 1e-6f);
  EXPECT_NEAR(Mathf::PingPong(3.0f, 2.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(Mathf::PingPong(5.0f, 2.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(Mathf::PingPong(-0.5f, 2.0f), 0.5f, 1e-6f);
}

TEST(MathfTest, InterpolationClampsAndHandlesDegenerateRanges) {
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // Equal ends would divide by zero, so the result is fixed at 0.
  EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  // The curve 3t^2 - 2t^3 at 0.25 is 0.1875 - 0.03125 = 0.15625, times the range of 10.
  EXPECT_NEAR(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f, 1e-5f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, MoveTowardsStopsAtTarget) {
  EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
}

TEST(MathfTest, ClampBothOverloads) {
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
  EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 3.0f), 1.5f);
  EXPECT_EQ(Mathf::Clamp01(-0.1f), 0.0f);
}

}  // namespace
}  // namespace host
