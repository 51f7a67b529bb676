/*
 * Checks how a clip reads a curve at a given time and how it maps elapsed time onto its own
 * length. Each sample case reads one curve twice with the same cursor, first to move the cursor
 * and then at the time under test, so a result that leaned on the old cursor position would show.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "host/animation/AnimationClip.h"

namespace {

// Keys at 0.2, 0.6 and 1.0: linear from the first to the second, InQuad from the second on.
host::AnimationCurve EasedCurve() {
  return {"Body",
          host::AnimatedProperty::LocalPosition,
          {{0.2f, {0.0f, 0.0f, 0.0f}, host::tween::Ease::Linear},
           {0.6f, {4.0f, 0.0f, 0.0f}, host::tween::Ease::InQuad},
           {1.0f, {8.0f, -4.0f, 0.0f}, host::tween::Ease::Linear}}};
}

struct SampleCase {
  const char* name;
  float time;
  // The time the curve was sampled at just before, as playing or wrapping around leaves the cursor.
  float before;
  host::Vector3 expected;
  // googletest prints a failing case through this, by its name instead of its raw bytes.
  friend void PrintTo(const SampleCase& c, std::ostream* out) { *out << c.name; }
};

class ClipSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ClipSampleTest, TheValueAtATimeDoesNotDependOnWhereTheCursorStood) {
  const host::AnimationCurve curve = EasedCurve();
  std::size_t cursor = 0;
  // The value is dropped; this call is here for where it leaves the cursor.
  host::AnimationClip::Sample(curve, GetParam().before, cursor);
  const host::Vector3 value = host::AnimationClip::Sample(curve, GetParam().time, cursor);
  EXPECT_NEAR(value.x, GetParam().expected.x, 1e-5f);
  EXPECT_NEAR(value.y, GetParam().expected.y, 1e-5f);
  EXPECT_NEAR(value.z, GetParam().expected.z, 1e-5f);
}

// A key's ease shapes the segment that starts at it. 0.8 is halfway from 0.6 to 1.0 and InQuad
// turns 0.5 into 0.25, so x is 4 + 4 * 0.25 = 5 and y is -4 * 0.25 = -1. The last two cases start
// with the cursor a segment too far on (0.95, then 0.4) and before the first key (0.1, then 0.8).
INSTANTIATE_TEST_SUITE_P(
    Curves, ClipSampleTest,
    ::testing::Values(SampleCase{"BeforeTheFirstKeyHoldsIt", 0.1f, 0.0f, {0.0f, 0.0f, 0.0f}},
                      SampleCase{"OnAKeyIsItsValue", 0.6f, 0.0f, {4.0f, 0.0f, 0.0f}},
                      SampleCase{"LinearHalfway", 0.4f, 0.0f, {2.0f, 0.0f, 0.0f}},
                      SampleCase{"EasedHalfwayFollowsItsCurve", 0.8f, 0.0f, {5.0f, -1.0f, 0.0f}},
                      SampleCase{"PastTheLastKeyHoldsIt", 1.0f, 0.9f, {8.0f, -4.0f, 0.0f}},
                      SampleCase{"AfterWrappingBackToTheStart", 0.4f, 0.95f, {2.0f, 0.0f, 0.0f}},
                      SampleCase{"SkippingASegment", 0.8f, 0.1f, {5.0f, -1.0f, 0.0f}}));

TEST(AnimationClipTest, ALoopingClipWrapsItsTimeAndAnotherHoldsItsEnd) {
  host::AnimationClip clip;
  clip.length = 0.5f;
  clip.loop = true;
  // 0.7 is one full length of 0.5 and 0.2 more.
  EXPECT_NEAR(clip.ClipTime(0.7f), 0.2f, 1e-6f);
  clip.loop = false;
  EXPECT_FLOAT_EQ(clip.ClipTime(0.7f), 0.5f);
  EXPECT_FLOAT_EQ(clip.ClipTime(0.3f), 0.3f);
}

}  // namespace
