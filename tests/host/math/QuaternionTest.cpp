/*
 * Checks Quaternion construction from Euler angles, axes and directions, and then composition,
 * comparison and interpolation. Most tests rotate known vectors and compare them through Near,
 * because a quaternion and its negation describe the same rotation and raw components would
 * mislead. Where quaternions are compared directly, their == ignores that sign and tiny
 * differences. Angles are in degrees, and Euler angles apply roll, then pitch, then yaw.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace host {
namespace {

using test::Near;

TEST(QuaternionTest, EulerRotatesInTheLeftHandedYUpSystem) {
  struct Case {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
  };
  // Components for the combined case: pitching forward by 30 gives (0, -s, c), and the 90 degree
  // yaw then carries z onto x, giving (c, -s, 0).
  const float s = Mathf::Sin(30.0f * Mathf::Deg2Rad);
  const float c = Mathf::Cos(30.0f * Mathf::Deg2Rad);
  const Case cases[] = {
      {{0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()},
      {{90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
      {{0.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Up()},
      // Pitch is applied before yaw: pitch down 30, then turn right 90.
      {{30.0f, 90.0f, 0.0f}, Vector3::Forward(), {c, -s, 0.0f}},
      // Roll is applied before pitch: right rolls to up, then pitches to forward.
      {{90.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Forward()},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.euler.ToString());
    EXPECT_TRUE(Near(Quaternion::Euler(tc.euler) * tc.input, tc.expected));
  }
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
  // Each pitch stays within 90 degrees either way and short of the poles, so the same three angles
  // can be recovered, up to full turns.
  const Vector3 angles[] = {{0.0f, 0.0f, 0.0f},
                            {30.0f, 45.0f, 60.0f},
                            {-30.0f, -45.0f, -60.0f},
                            {89.0f, 10.0f, 20.0f},
                            {-89.5f, 170.0f, -170.0f},
                            {45.0f, 359.0f, 1.0f},
                            {10.0f, 180.0f, 180.0f},
                            {-60.0f, 720.0f + 15.0f, 0.5f},
                            // Tiny negative angles must not round up to exactly 360.
                            {-1e-5f, -1e-5f, -1e-5f}};
  for (const Vector3& input : angles) {
    SCOPED_TRACE(input.ToString());
    const Quaternion q = Quaternion::Euler(input);
    const Vector3 output = q.EulerAngles();
    for (const float component : {output.x, output.y, output.z}) {
      EXPECT_GE(component, 0.0f);
      // The range is half open: 0 is allowed and 360 is not.
      EXPECT_LT(component, 360.0f);
    }
    // Output and input may differ by whole turns, such as 330 against -30 or 15 against 735, so
    // the shortest difference is compared instead of the raw values.
    EXPECT_NEAR(Mathf::DeltaAngle(output.x, input.x), 0.0f, 0.01f);
    EXPECT_NEAR(Mathf::DeltaAngle(output.y, input.y), 0.0f, 0.01f);
    EXPECT_NEAR(Mathf::DeltaAngle(output.z, input.z), 0.0f, 0.01f);
  }
}

TEST(QuaternionTest, EulerAnglesStillDescribeTheRotationAtGimbalLock) {
  // At a pitch of 90 or -90, yaw and roll turn about the same axis, so many pairs give one
  // rotation.
  const Vector3 angles[] = {{90.0f, 30.0f, 40.0f}, {-90.0f, 30.0f, 40.0f}, {89.99f, -20.0f, 70.0f}};
  for (const Vector3& input : angles) {
    SCOPED_TRACE(input.ToString());
    const Quaternion q = Quaternion::Euler(input);
    // Rebuilding the rotation is the check here, since the angles themselves need not match the
    // input.
    EXPECT_EQ(Quaternion::Euler(q.EulerAngles()), q);
  }
}

TEST(QuaternionTest, CompositionAppliesTheRightOperandFirst) {
  const Quaternion yaw = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  const Quaternion pitch = Quaternion::Euler(90.0f, 0.0f, 0.0f);
  // Pitch acts first and sends forward to down, which the yaw about the vertical axis leaves
  // alone. In the next line yaw sends forward to right, which is the pitch axis and so stays put.
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));

  const Quaternion a = Quaternion::Euler(10.0f, 20.0f, 30.0f);
  const Quaternion b = Quaternion::Euler(-40.0f, 50.0f, 60.0f);
  const Vector3 v{1.0f, -2.0f, 3.0f};
  EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-5f));
}

TEST(QuaternionTest, EqualityIgnoresSignAndTinyDifferences) {
  const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
  // Negating all four components gives the same rotation, so == must treat the two as equal.
  EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
  // A difference of 0.01 degrees still counts as equal, while the full degree on the next line
  // does not.
  EXPECT_EQ(q, Quaternion::Euler(10.0f, 20.0f, 30.01f));
  EXPECT_NE(q, Quaternion::Euler(10.0f, 20.0f, 31.0f));
  EXPECT_EQ(Quaternion::Angle(q, Quaternion{-q.x, -q.y, -q.z, -q.w}), 0.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 90.0f, 1e-3f);
}

TEST(QuaternionTest, LookRotationAimsForwardAndKeepsUpOnTheUpSide) {
  struct Case {
    Vector3 forward;
    Vector3 up;
  };
  // Inputs are neither unit length nor perpendicular in several cases, so LookRotation has to
  // normalise and straighten them itself.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Up()},  {Vector3::Right(), Vector3::Up()},
      {Vector3::Back(), Vector3::Up()},     {{1.0f, 1.0f, 1.0f}, Vector3::Up()},
      {{0.0f, -3.0f, 0.1f}, Vector3::Up()}, {{2.0f, 0.0f, -5.0f}, {1.0f, 4.0f, 0.0f}},
      {Vector3::Up(), Vector3::Right()},    {{0.3f, 0.2f, -0.9f}, {0.0f, 0.0f, 7.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.ToString() << " up " << c.up.ToString());
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    const Vector3 forward = c.forward.Normalized();
    const Vector3 up = q * Vector3::Up();
    EXPECT_TRUE(Near(q * Vector3::Forward(), forward));
    EXPECT_NEAR(Vector3::Dot(up, forward), 0.0f, 1e-5f);
    // Being perpendicular to forward would also hold for an upside-down result, so the sign is
    // checked as well.
    EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
    // As close to the requested up as possible: its projection off the forward axis.
    EXPECT_TRUE(Near(up, Vector3::ProjectOnPlane(c.up, forward).Normalized()));
  }
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST(QuaternionTest, LookRotationHandlesDegenerateInput) {
  // A zero forward gives no direction to aim at, so the result falls back to the identity.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // With forward along up, the up vector says nothing about roll. The checks therefore ask for a
  // unit quaternion that aims correctly and leave the roll open.
  const Vector3 parallel[] = {Vector3::Up(), Vector3::Down(), {0.0f, 5.0f, 0.0f}};
  for (const Vector3& forward : parallel) {
    SCOPED_TRACE(forward.ToString());
    const Quaternion q = Quaternion::LookRotation(forward, Vector3::Up());
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * Vector3::Forward(), forward.Normalized()));
  }
}

TEST(QuaternionTest, FromToRotationMapsDirections) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // The last three cases are exact opposites. Their cross product is zero and gives no axis, so a
  // perpendicular one has to be picked; which one is left open, because the checks look at unit
  // length and at where the direction lands.
  const Case cases[] = {{Vector3::Forward(), Vector3::Right()}, {{1.0f, 2.0f, 3.0f}, {-3.0f, 0.5f, 2.0f}},
                        {Vector3::Up(), {0.0f, 4.0f, 0.0f}},    {Vector3::Forward(), Vector3::Back()},
                        {Vector3::Right(), Vector3::Left()},    {{1.0f, 1.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.ToString() << " -> " << c.to.ToString());
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()));
  }
}

TEST(QuaternionTest, AngleAxisRoundTripsAndInverseUndoes) {
  const Vector3 axis = Vector3{1.0f, 2.0f, 3.0f}.Normalized();
  const Quaternion q = Quaternion::AngleAxis(120.0f, axis);
  float angle = 0.0f;
  Vector3 outAxis;
  q.ToAngleAxis(angle, outAxis);
  EXPECT_NEAR(angle, 120.0f, 1e-3f);
  EXPECT_TRUE(Near(outAxis, axis));
  EXPECT_TRUE(Near(q * axis, axis));

  // The identity turns about no particular axis, yet the axis written out must still have unit
  // length so that callers can use it.
  Quaternion::Identity().ToAngleAxis(angle, outAxis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_NEAR(outAxis.Magnitude(), 1.0f, 1e-6f);

  const Vector3 v{4.0f, -1.0f, 2.0f};
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
}

TEST(QuaternionTest, InterpolationTakesTheShortArcAndClamps) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  // The same rotation as to, but with a negative dot product against from. Blending without
  // flipping the sign would go the long way round instead of through 45 degrees.
  const Quaternion negatedTo{-to.x, -to.y, -to.z, -to.w};
  EXPECT_EQ(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
  EXPECT_EQ(Quaternion::Slerp(from, negatedTo, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
  EXPECT_EQ(Quaternion::Slerp(from, to, 2.0f), to);
  // Unclamped, t = 2 carries on past the end to twice the 90 degree turn.
  EXPECT_EQ(Quaternion::SlerpUnclamped(from, to, 2.0f), Quaternion::Euler(0.0f, 180.0f, 0.0f));
  EXPECT_EQ(Quaternion::Lerp(from, negatedTo, 0.5f), Quaternion::Euler(0.0f, 45.0f, 0.0f));
  EXPECT_EQ(Quaternion::Lerp(from, to, -1.0f), from);
  // Nearly equal inputs take the linear path and must stay unit length.
  const Quaternion close = Quaternion::Euler(0.0f, 0.5f, 0.0f);
  const Quaternion mid = Quaternion::Slerp(from, close, 0.5f);
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
  EXPECT_EQ(mid, Quaternion::Euler(0.0f, 0.25f, 0.0f));
}

TEST(QuaternionTest, RotateTowardsLimitsTheStep) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f));
  // A step larger than the remaining 90 degrees stops at the target instead of passing it.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 120.0f), to);
  // Equal ends leave an angle of zero, which must not end in a division by zero.
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

TEST(QuaternionTest, NormalizeScalesToUnitAndZeroBecomesIdentity) {
  // The length is the square root of 8, so each component of 2 becomes about 0.7071.
  Quaternion q{0.0f, 2.0f, 0.0f, 2.0f};
  q.Normalize();
  EXPECT_NEAR(q.y, 0.70710678f, 1e-6f);
  EXPECT_NEAR(q.w, 0.70710678f, 1e-6f);
  // A zero quaternion has no length to divide by and becomes the identity, which is a valid
  // rotation.
  EXPECT_EQ((Quaternion{0.0f, 0.0f, 0.0f, 0.0f}.Normalized()), Quaternion::Identity());
  EXPECT_EQ(Quaternion::Identity().ToString(), "(0.00, 0.00, 0.00, 1.00)");
}

}  // namespace
}  // namespace host
