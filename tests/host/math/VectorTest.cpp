/*
 * Checks Vector2, Vector3 and Vector2Int: comparison, normalisation, products, angles, projection,
 * limited movement, conversion and text. Float vectors compare with a small tolerance, which lets
 * most tests use EXPECT_EQ on computed results. Integer vectors compare exactly and can serve as
 * hash keys. Several cases sit just on either side of a threshold, so changing a tolerance in the
 * vector types will show up here.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "MathTestSupport.h"

namespace host {
namespace {

using test::Near;

TEST(VectorTest, EqualityToleratesOnlyTinyDifferences) {
  struct Case {
    float delta;
    bool equal;
  };
  // The threshold is on the squared distance, about 1e-5 in distance.
  const Case cases[] = {{0.0f, true}, {1e-6f, true}, {9e-6f, true}, {1.1e-5f, false}, {1e-4f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    // Squared, 9e-6 is 8.1e-11 and 1.1e-5 is 1.21e-10, on either side of 1e-10. Float steps near 3
    // are about 2.4e-7, small enough that rounding doesn't move a case across the limit.
    EXPECT_EQ((Vector3{1.0f, 2.0f, 3.0f} == Vector3{1.0f, 2.0f, 3.0f + c.delta}), c.equal);
    EXPECT_EQ((Vector3{1.0f, 2.0f, 3.0f} != Vector3{1.0f + c.delta, 2.0f, 3.0f}), !c.equal);
    EXPECT_EQ((Vector2{1.0f, 2.0f} == Vector2{1.0f, 2.0f + c.delta}), c.equal);
  }
}

TEST(VectorTest, NormalizeGivesZeroAtOrBelowTheMinimumMagnitude) {
  struct Case {
    float length;
    bool zero;
  };
  // A length of exactly 1e-5 still gives zero; the vector has to be longer than that to be scaled
  // to unit length.
  const Case cases[] = {{0.0f, true}, {1e-6f, true}, {1e-5f, true}, {1.01e-5f, false}, {1e3f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const Vector3 expected3 = c.zero ? Vector3::Zero() : Vector3::Up();
    // The tolerant == is enough here, because a right result has length 0 or 1 and a wrong one
    // would be far off.
    EXPECT_EQ((Vector3{0.0f, c.length, 0.0f}).Normalized(), expected3);
    const Vector2 expected2 = c.zero ? Vector2::Zero() : Vector2::Right();
    // Vector2 goes through the in-place Normalize, while Vector3 above uses the form that returns
    // a copy.
    Vector2 v{c.length, 0.0f};
    v.Normalize();
    EXPECT_EQ(v, expected2);
  }
  EXPECT_NEAR((Vector3{3.0f, -4.0f, 12.0f}).Normalized().Magnitude(), 1.0f, 1e-6f);
}

TEST(VectorTest, CrossFollowsTheAxisConvention) {
  // Right, up and forward follow each other in a cycle; swapping the operands, as in the last
  // line, negates the result.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
}

TEST(VectorTest, AngleIsUnsignedAndZeroForTinyVectors) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float expected;
  };
  // The two smallest pairs straddle the cutoff: 1e-8 * 1e-8 = 1e-16 is treated as having no angle,
  // while 1e-7 * 1e-7 = 1e-14 still measures 90 degrees.
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up(), 90.0f},
      {Vector3::Right(), Vector3::Left(), 180.0f},
      {Vector3::Right(), {1.0f, 1.0f, 0.0f}, 45.0f},
      {{5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.0f},
      {Vector3::Zero(), Vector3::Up(), 0.0f},
      {{1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}, 0.0f},  // product of magnitudes below 1e-15
      {{1e-7f, 0.0f, 0.0f}, {0.0f, 1e-7f, 0.0f}, 90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.ToString() << " " << c.to.ToString());
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3f);
  }
}

TEST(VectorTest, SignedAngleFollowsRotationSense) {
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
  // Turning forward to right is a positive turn about up, matching Quaternion::Euler(0, 90, 0).
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
  // The sign depends on the axis, so turning the axis over negates the same angle.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Down()), -90.0f, 1e-4f);
}

TEST(VectorTest, ProjectionsAndReflection) {
  const Vector3 v{3.0f, 4.0f, 5.0f};
  // Length 2 on purpose, so the projections must allow for it: the dot product 8 over the squared
  // length 4 is 2, and 2 times the normal gives y = 4.
  const Vector3 normal{0.0f, 2.0f, 0.0f};
  EXPECT_EQ(Vector3::Project(v, normal), (Vector3{0.0f, 4.0f, 0.0f}));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, normal), (Vector3{3.0f, 0.0f, 5.0f}));
  // Projecting onto a zero vector gives zero instead of dividing by its length.
  EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
  EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::Up()), (Vector3{1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(Vector2::Reflect({1.0f, -2.0f}, Vector2::Up()), (Vector2{1.0f, 2.0f}));
}

TEST(VectorTest, MoveTowardsAndClampMagnitudeLimitLength) {
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {10.0f, 0.0f, 0.0f}, 3.0f), (Vector3{3.0f, 0.0f, 0.0f}));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1.0f, 0.0f, 0.0f}, 3.0f), (Vector3{1.0f, 0.0f, 0.0f}));
  // A negative step moves away from the target, here from 0 to -1 while the target is at 4.
  EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), {0.0f, 4.0f}, -1.0f), (Vector2{0.0f, -1.0f}));
  // The length is 50, so every component is scaled by 5 / 50.
  EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 30.0f, 40.0f}, 5.0f), (Vector3{0.0f, 3.0f, 4.0f}));
  EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 3.0f, 4.0f}, 10.0f), (Vector3{0.0f, 3.0f, 4.0f}));
}

TEST(VectorTest, LerpClampsOnlyWhenAsked) {
  const Vector3 a{0.0f, 0.0f, 0.0f};
  const Vector3 b{2.0f, 4.0f, -2.0f};
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{1.0f, 2.0f, -1.0f}));
  EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{4.0f, 8.0f, -4.0f}));
}

TEST(VectorTest, ComponentWiseOperations) {
  Vector3 v{1.0f, -2.0f, 3.0f};
  v += {1.0f, 1.0f, 1.0f};
  v *= 2.0f;
  // The sum comes before the doubling: (1 + 1) * 2 = 4, (-2 + 1) * 2 = -2 and (3 + 1) * 2 = 8.
  EXPECT_EQ(v, (Vector3{4.0f, -2.0f, 8.0f}));
  EXPECT_EQ(0.5f * v - Vector3::One(), (Vector3{1.0f, -2.0f, 3.0f}));
  EXPECT_EQ(-v / 2.0f, (Vector3{-2.0f, 1.0f, -4.0f}));
  EXPECT_EQ(Vector3::Scale(v, {0.5f, 2.0f, 0.0f}), (Vector3{2.0f, -4.0f, 0.0f}));
  EXPECT_EQ(Vector3::Min(v, Vector3::Zero()), (Vector3{0.0f, -2.0f, 0.0f}));
  EXPECT_EQ(Vector2::Max({1.0f, -1.0f}, Vector2::Zero()), (Vector2{1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 2.0f, 3.0f}, {4.0f, 6.0f, 3.0f}), 5.0f);
}

TEST(VectorTest, ConversionsBetweenVectorKinds) {
  EXPECT_EQ(ToVector3(Vector2{1.0f, 2.0f}), (Vector3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(ToVector2(Vector3{1.0f, 2.0f, 3.0f}), (Vector2{1.0f, 2.0f}));
  EXPECT_EQ(ToVector2(Vector2Int{-3, 4}), (Vector2{-3.0f, 4.0f}));
  // Halves go to the even neighbour, so 2.5 becomes 2 and not 3.
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.6f}), (Vector2Int{2, -2}));
  // Floor goes down and not towards zero, so -1.2 becomes -2.
  EXPECT_EQ(Vector2Int::FloorToInt({2.5f, -1.2f}), (Vector2Int{2, -2}));
  EXPECT_EQ(Vector2Int::CeilToInt({2.5f, -1.2f}), (Vector2Int{3, -1}));
}

TEST(VectorTest, Vector2IntIsExactAndHashable) {
  EXPECT_EQ((Vector2Int{1, 2}) + (Vector2Int{3, -4}), (Vector2Int{4, -2}));
  EXPECT_EQ((Vector2Int{1, 2}) * 3, (Vector2Int{3, 6}));
  EXPECT_NE((Vector2Int{1, 2}), (Vector2Int{2, 1}));
  EXPECT_EQ((Vector2Int{3, 4}).SqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(Vector2Int::Distance({1, 1}, {4, 5}), 5.0f);
  // Swapped and sign-flipped coordinates must stay distinct keys.
  const std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {-1, 2}, {1, -2}, {0, 0}, {1, 2}};
  // Six entries are listed, but {1, 2} appears twice and is stored once.
  EXPECT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells.count({-1, 2}), 1u);
}

TEST(VectorTest, ToStringUsesTwoDecimalsForFloats) {
  EXPECT_EQ((Vector3{1.0f, 2.0f, 3.0f}).ToString(), "(1.00, 2.00, 3.00)");
  // The text is rounded, not cut off: -0.126 prints as -0.13.
  EXPECT_EQ((Vector2{-0.126f, 10.0f}).ToString(), "(-0.13, 10.00)");
  EXPECT_EQ((Vector2Int{1, -2}).ToString(), "(1, -2)");
}

}  // namespace
}  // namespace host
