/*
 * Checks the colour type's default alpha, interpolation, tolerant comparison and arithmetic.
 * Results are not limited to the range 0 to 1, apart from the t of the clamped Lerp.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace host {
namespace {

TEST(ColorTest, ThreeComponentsAreOpaque) {
  EXPECT_EQ((Color{0.2f, 0.4f, 0.6f}.a), 1.0f);
  EXPECT_EQ((Color{0.2f, 0.4f, 0.6f, 0.5f}.a), 0.5f);
  EXPECT_EQ(Color::Clear().a, 0.0f);
}

TEST(ColorTest, LerpClampsTAndLerpUnclampedDoesNot) {
  struct Case {
    float t;
    Color clamped;
    Color unclamped;
  };
  // Green is equal at both ends and stays 0.5 for any t. Past the end, t = 2 gives red 0 + 2 * 1 =
  // 2 and blue 1 - 2 * 1 = -1.
  const Color from{0.0f, 0.5f, 1.0f, 0.0f};
  const Color to{1.0f, 0.5f, 0.0f, 1.0f};
  const Case cases[] = {
      {-1.0f, from, {-1.0f, 0.5f, 2.0f, -1.0f}},
      {0.0f, from, from},
      {0.25f, {0.25f, 0.5f, 0.75f, 0.25f}, {0.25f, 0.5f, 0.75f, 0.25f}},
      {1.0f, to, to},
      {2.0f, to, {2.0f, 0.5f, -1.0f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(Color::Lerp(from, to, c.t), c.clamped);
    EXPECT_EQ(Color::LerpUnclamped(from, to, c.t), c.unclamped);
  }
}

TEST(ColorTest, EqualityUsesAllFourComponents) {
  // Equality has a tolerance: an alpha off by 1e-6 still matches, one off by 1e-4 does not.
  EXPECT_EQ(Color::Red(), (Color{1.0f, 0.0f, 0.0f, 1.0f + 1e-6f}));
  EXPECT_NE(Color::Red(), (Color{1.0f, 0.0f, 0.0f, 1.0f - 1e-4f}));
  EXPECT_NE(Color::Black(), Color::Clear());
}

TEST(ColorTest, ArithmeticIsComponentWise) {
  const Color c{0.5f, 0.25f, 1.0f, 0.5f};
  EXPECT_EQ(c * Color::Yellow(), (Color{0.5f, 0.25f, 0.0f, 0.5f}));
  // Sums aren't clamped, and alpha is added like the rest: 0.5 + 1 = 1.5.
  EXPECT_EQ(c + Color::Blue(), (Color{0.5f, 0.25f, 2.0f, 1.5f}));
  EXPECT_EQ(Color::White() - c, (Color{0.5f, 0.75f, 0.0f, 0.5f}));
  EXPECT_EQ(2.0f * c, (Color{1.0f, 0.5f, 2.0f, 1.0f}));
  EXPECT_EQ(c / 2.0f, (Color{0.25f, 0.125f, 0.5f, 0.25f}));
  EXPECT_EQ(c.ToString(), "(0.50, 0.25, 1.00, 0.50)");
}

}  // namespace
}  // namespace host
