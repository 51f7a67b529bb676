/*
 * Checks how a Plane is built and how points and rays are measured against it. A plane is a unit
 * normal and a distance, with dot(normal, point) + distance giving the signed distance of a point.
 * The three constructors must end in that same form, since the side, closest point and raycast
 * queries rest on it.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace host {
namespace {

using test::Near;

TEST(PlaneTest, ConstructorsNormaliseAndAgree) {
  // The normal of length 5 is reduced to unit length first, and distance is then -dot(normal,
  // point) = -2.
  const Plane fromPoint({0.0f, 5.0f, 0.0f}, Vector3{3.0f, 2.0f, -1.0f});
  EXPECT_EQ(fromPoint.normal, Vector3::Up());
  EXPECT_FLOAT_EQ(fromPoint.distance, -2.0f);

  // The distance is kept as given; it is not divided by the normal's length of 2.
  const Plane fromDistance({0.0f, 0.0f, -2.0f}, 4.0f);
  EXPECT_EQ(fromDistance.normal, Vector3::Back());
  EXPECT_FLOAT_EQ(fromDistance.distance, 4.0f);

  // Clockwise seen from above gives an upward normal.
  const Plane fromTriangle({0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 0.0f});
  EXPECT_EQ(fromTriangle.normal, Vector3::Up());
  EXPECT_FLOAT_EQ(fromTriangle.distance, -2.0f);
}

TEST(PlaneTest, DistanceSideAndClosestPoint) {
  const Plane plane(Vector3::Up(), Vector3{0.0f, 2.0f, 0.0f});
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({7.0f, 5.0f, -3.0f}), 3.0f);
  EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({7.0f, -1.0f, -3.0f}), -3.0f);
  EXPECT_TRUE(plane.GetSide({0.0f, 2.5f, 0.0f}));
  // A point exactly on the plane does not count as being on the positive side.
  EXPECT_FALSE(plane.GetSide({0.0f, 2.0f, 0.0f}));
  EXPECT_TRUE(Near(plane.ClosestPointOnPlane({7.0f, 5.0f, -3.0f}), {7.0f, 2.0f, -3.0f}));

  Plane flipped = plane;
  flipped.Flip();
  EXPECT_EQ(flipped.normal, Vector3::Down());
  EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({7.0f, 5.0f, -3.0f}), -3.0f);
  EXPECT_EQ(plane.Flipped().distance, flipped.distance);
}

TEST(PlaneTest, RaycastReportsHitsOnlyInFront) {
  struct Case {
    const char* name;
    Ray ray;
    bool hit;
    float enter;
  };
  const Plane ground(Vector3::Up(), Vector3::Zero());
  // Ray directions are normalised, so falling 5 units with direction (0, -2, 0) gives 5, not 2.5.
  // A plane behind the ray is no hit but still reports its negative distance, and a start on the
  // plane gives 0 without a hit.
  const Case cases[] = {
      {"straight down", Ray({0.0f, 5.0f, 0.0f}, {0.0f, -2.0f, 0.0f}), true, 5.0f},
      {"slanted", Ray({0.0f, 3.0f, 0.0f}, {3.0f, -3.0f, 0.0f}), true, 3.0f * Mathf::Sqrt(2.0f)},
      {"from below", Ray({0.0f, -1.0f, 0.0f}, Vector3::Up()), true, 1.0f},
      {"parallel", Ray({0.0f, 1.0f, 0.0f}, Vector3::Right()), false, 0.0f},
      {"parallel in plane", Ray(Vector3::Zero(), Vector3::Forward()), false, 0.0f},
      {"behind", Ray({0.0f, 5.0f, 0.0f}, Vector3::Up()), false, -5.0f},
      {"starting on it", Ray(Vector3::Zero(), Vector3::Down()), false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A value no case expects, so the parallel cases prove that Raycast writes 0 even when it
    // misses.
    float enter = 123.0f;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
    if (c.hit) {
      EXPECT_NEAR(ground.GetDistanceToPoint(c.ray.GetPoint(enter)), 0.0f, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace host
