#include <gtest/gtest.h>

#include "ShapeSampling.h"
#include "host/math/Mathf.h"
#include "host/physics/geometry/ClosestPoints.h"

namespace {

using host::Vector3;
using namespace host::physics::geometry;

constexpr int kSamples = 2000;

// The least distance from points along a-b to a set, by walking the segment; off by at most the step.
template <class DistanceTo>
float SampledLeastDistance(Vector3 a, Vector3 b, DistanceTo distanceTo) {
  float least = host::Mathf::Infinity;
  for (int i = 0; i <= kSamples; ++i) {
    least = host::Mathf::Min(least, distanceTo(Vector3::Lerp(a, b, static_cast<float>(i) / kSamples)));
  }
  return least;
}

// Checks a closest-point pair against the sampled least distance, and that its points lie on the sets.
template <class DistanceTo>
void ExpectClosest(const PointPair& pair, Vector3 a, Vector3 b, DistanceTo distanceTo) {
  const float step = Vector3::Distance(a, b) / kSamples;
  const float sampled = SampledLeastDistance(a, b, distanceTo);
  EXPECT_LE(pair.Distance(), sampled + 1e-4f);
  EXPECT_GE(pair.Distance(), sampled - step - 1e-4f);
  EXPECT_NEAR(Vector3::Distance(ClosestPointOnSegment(a, b, pair.onFirst), pair.onFirst), 0.0f, 1e-4f);
  EXPECT_NEAR(distanceTo(pair.onSecond), 0.0f, 1e-4f);
}

TEST(PhysicsClosestPointsTest, SegmentAndTurnedBoxAgreeWithAWalkAlongTheSegment) {
  test::ShapeSampler sampler(7);
  for (int trial = 0; trial < 300; ++trial) {
    const BoxShape box = std::get<BoxShape>(sampler.Make(test::ShapeKind::Box, Vector3::Zero()));
    const Vector3 a = sampler.InCube(2.5f);
    // Every third segment is a point.
    const Vector3 b = trial % 3 == 0 ? a : sampler.InCube(2.5f);
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    ExpectClosest(ClosestPointsOfSegmentAndBox(a, b, box), a, b,
                  [&](Vector3 p) { return Vector3::Distance(p, ClosestPointOnBox(box, p)); });
  }
}

TEST(PhysicsClosestPointsTest, SegmentPairsAgreeWithAWalkAlongTheFirst) {
  test::ShapeSampler sampler(11);
  for (int trial = 0; trial < 300; ++trial) {
    const Vector3 a1 = sampler.InCube(2.0f);
    const Vector3 b1 = trial % 5 == 0 ? a1 : sampler.InCube(2.0f);
    const Vector3 a2 = sampler.InCube(2.0f);
    // Some second segments are points, some are parallel to the first.
    Vector3 b2 = sampler.InCube(2.0f);
    if (trial % 4 == 0) b2 = a2;
    if (trial % 4 == 1) b2 = a2 + (b1 - a1) * sampler.Uniform(-2.0f, 2.0f);
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    ExpectClosest(ClosestPointsOfSegments(a1, b1, a2, b2), a1, b1,
                  [&](Vector3 p) { return Vector3::Distance(p, ClosestPointOnSegment(a2, b2, p)); });
  }
}

}  // namespace
