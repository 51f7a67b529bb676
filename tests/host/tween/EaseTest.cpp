/*
 * Checks the easing curves through Evaluate, which maps a fraction of time to a fraction of
 * progress. Properties shared by many curves are tested in loops: the fixed end points, and the
 * symmetry between the in, out and in-out forms of a family. Because a wrongly shaped curve could
 * still pass those, the sine curves are also compared with the library's functions, and selected
 * curves with known values.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "host/tween/Ease.h"

namespace {

using host::tween::Ease;
using host::tween::Evaluate;

struct Family {
  const char* name;
  Ease in;
  Ease out;
  Ease inOut;
};

constexpr std::array<Family, 10> kFamilies{{
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
}};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the enumerators being consecutive from Unset to InOutBounce; a curve added after the
  // last one would go untested.
  for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
    // Time outside 0 to 1 is held to the nearer end, for overshooting curves too.
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.5f), 1.0f);
  }
}

TEST(EaseTest, OutMirrorsInAndInOutIsPointSymmetric) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      SCOPED_TRACE(t);
      // For Quad at 0.3, in(0.7) is 0.49, so out(0.3) must be 0.51.
      EXPECT_NEAR(Evaluate(family.out, t), 1.0f - Evaluate(family.in, 1.0f - t), 1e-5f);
      // For Quad, 0.3 gives 0.18 and 0.7 gives 0.82, which add up to 1.
      EXPECT_NEAR(Evaluate(family.inOut, 1.0f - t), 1.0f - Evaluate(family.inOut, t), 1e-5f);
    }
    EXPECT_NEAR(Evaluate(family.inOut, 0.5f), 0.5f, 1e-5f);
  }
}

// The sine curves are computed by a series rather than the library's sine.
TEST(EaseTest, SineCurvesFollowTheTrueSineThroughout) {
  constexpr double kPi = std::numbers::pi;
  // Leaves out 0 and 1, which the end point test covers exactly. The expected values are computed
  // in double, so the narrow tolerance is spent on the float curve alone.
  for (int step = 1; step < 1000; ++step) {
    const double t = step / 1000.0;
    SCOPED_TRACE(t);
    const auto at = [&](Ease ease) { return Evaluate(ease, static_cast<float>(t)); };
    EXPECT_NEAR(at(Ease::InSine), 1.0 - std::cos(t * kPi / 2.0), 3e-7);
    EXPECT_NEAR(at(Ease::OutSine), std::sin(t * kPi / 2.0), 3e-7);
    EXPECT_NEAR(at(Ease::InOutSine), (1.0 - std::cos(t * kPi)) / 2.0, 3e-7);
  }
}

struct MidValue {
  Ease ease;
  float t;
  float expected;
};

class EaseMidValueTest : public ::testing::TestWithParam<MidValue> {};

TEST_P(EaseMidValueTest, MatchesTheStandardCurve) {
  EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// Most values follow by hand: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and OutQuart at 0.5 is 1
// - 0.5^4 = 0.9375. InBack falls below 0 and OutElastic rises above 1, so results must not be
// clamped. Unset gives the same 0.75 as OutQuad.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseMidValueTest,
    ::testing::Values(MidValue{Ease::Linear, 0.3f, 0.3f}, MidValue{Ease::InSine, 0.5f, 0.2928932f},
                      MidValue{Ease::OutSine, 0.5f, 0.7071068f}, MidValue{Ease::InQuad, 0.5f, 0.25f},
                      MidValue{Ease::OutQuad, 0.5f, 0.75f}, MidValue{Ease::InOutQuad, 0.25f, 0.125f},
                      MidValue{Ease::InCubic, 0.5f, 0.125f}, MidValue{Ease::InOutCubic, 0.25f, 0.0625f},
                      MidValue{Ease::OutQuart, 0.5f, 0.9375f}, MidValue{Ease::InQuint, 0.5f, 0.03125f},
                      MidValue{Ease::InExpo, 0.5f, 0.03125f}, MidValue{Ease::OutCirc, 0.5f, 0.8660254f},
                      MidValue{Ease::InBack, 0.5f, -0.0876975f}, MidValue{Ease::OutElastic, 0.5f, 1.015625f},
                      MidValue{Ease::OutBounce, 0.5f, 0.765625f}, MidValue{Ease::Unset, 0.5f, 0.75f}));

}  // namespace
