/*
 * Checks that a ray normalises its direction, so GetPoint advances by true distance: 2.5 along z
 * from 3 reaches 5.5.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace host {
namespace {

using test::Near;

TEST(RayTest, DirectionIsNormalisedAndPointsAdvanceAlongIt) {
  const Ray ray({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 10.0f});
  EXPECT_EQ(ray.direction, Vector3::Forward());
  EXPECT_TRUE(Near(ray.GetPoint(2.5f), {1.0f, 2.0f, 5.5f}));
  EXPECT_TRUE(Near(ray.GetPoint(-1.0f), {1.0f, 2.0f, 2.0f}));
}

}  // namespace
}  // namespace host
