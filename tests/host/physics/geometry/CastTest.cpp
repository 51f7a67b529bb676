/*
 * Checks shape casts against a slow answer found another way: moving the shape along its path in
 * small stops and asking the overlap test at each one. The random cases take their shapes from
 * ShapeSampler, run the cast once, then step a slightly grown and a slightly shrunk copy of the
 * moving shape. The cast distance must lie between the two touches found. The overlap test is thus
 * the measure here, so an error in it shows up as a cast failure too. A last test fixes what a
 * cast of no length reports.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShapeSampling.h"
#include "host/math/Mathf.h"
#include "host/physics/geometry/Cast.h"
#include "host/physics/geometry/Overlap.h"

namespace {

using host::Vector3;
using namespace host::physics::geometry;
using test::ShapeKind;

constexpr int kCasesPerPair = 80;
// A cast is at most 6 units long here, so neighbouring stops are at most 6 / 1500 = 0.004 apart.
constexpr int kSteps = 1500;
constexpr float kMargin = 2e-3f;

// The shape made larger (or smaller, for a negative margin) by about `margin` all round.
Shape Grown(const Shape& shape, float margin) {
  if (const auto* round = std::get_if<RoundShape>(&shape))
    return RoundShape{round->a, round->b, round->radius + margin};
  // A shape that is not round must be a box, or std::get throws. Each face moves by the margin but
  // a corner by about 1.73 times as much. Sampled half extents are at least 0.1, so shrinking by
  // 0.002 never turns one negative.
  BoxShape box = std::get<BoxShape>(shape);
  box.halfExtents += Vector3{margin, margin, margin};
  return box;
}

// The first of evenly spaced stops along the way at which the shapes overlap; infinite when none.
float FirstTouchByStepping(const Shape& moving, Vector3 direction, float distance, const Shape& target) {
  for (int i = 0; i <= kSteps; ++i) {
    // Both ends count: i = 0 tests the starting place and i = kSteps the full distance.
    const float travel = distance * static_cast<float>(i) / kSteps;
    if (Overlaps(Translated(moving, direction * travel), target)) return travel;
  }
  // Infinity lets the caller compare without a special case: a hit fails its lower bound if even
  // the grown shape never touches, and passes its upper bound if the shrunk one never does.
  return host::Mathf::Infinity;
}

struct KindPair {
  ShapeKind moving;
  ShapeKind target;
  friend void PrintTo(const KindPair& pair, std::ostream* out) {
    *out << test::KindName(pair.moving) << " onto " << test::KindName(pair.target);
  }
};

class CastPairTest : public ::testing::TestWithParam<KindPair> {};

// A slightly larger moving shape touches no later, and a slightly smaller one no earlier, than the cast says.
TEST_P(CastPairTest, DistanceLiesBetweenThoseOfAGrownAndAShrunkShapeSteppedAlong) {
  // Gives each pair its own seed from 0 to 8, such as 1 * 3 + 2 = 5 for a capsule onto a box, so
  // every run of a pair repeats its trials.
  test::ShapeSampler sampler(static_cast<unsigned>(GetParam().moving) * 3 + static_cast<unsigned>(GetParam().target));
  int hits = 0;
  for (int trial = 0; trial < kCasesPerPair; ++trial) {
    const Shape target = sampler.Make(GetParam().target, Vector3::Zero());
    // The target is centred on the origin. At the near end of this range large shapes can already
    // overlap, so starting contact is tried as well.
    const Vector3 start = sampler.InCube(1.0f).Normalized() * sampler.Uniform(1.2f, 4.0f);
    const Shape moving = sampler.Make(GetParam().moving, start);
    // Aims at a random point around the target rather than at its centre, so that some casts pass
    // by.
    const Vector3 direction = (sampler.InCube(1.5f) - start).Normalized();
    const float distance = sampler.Uniform(0.5f, 6.0f);
    const float step = distance / kSteps;
    const auto cast = CastDistance(moving, direction, distance, target);
    const float early = FirstTouchByStepping(Grown(moving, kMargin), direction, distance, target);
    const float late = FirstTouchByStepping(Grown(moving, -kMargin), direction, distance, target);
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    if (cast) {
      ++hits;
      // The stop found can lie up to one step beyond the place where the grown shape first
      // touches, so the bound gives that step back.
      EXPECT_GE(*cast, early - step);
      EXPECT_LE(*cast, late + step);
    } else {
      // Only the shrunk shape can disprove a miss. The grown one may touch in a near pass that the
      // cast rightly leaves out.
      EXPECT_EQ(late, host::Mathf::Infinity) << "a smaller shape touches at " << late;
    }
  }
  // With 80 trials this asks for at least 17 hits, and the next line for at most 63.
  EXPECT_GT(hits, kCasesPerPair / 5) << "the trials should hit often enough to test hits";
  EXPECT_LT(hits, kCasesPerPair * 4 / 5) << "the trials should miss often enough to test misses";
}

INSTANTIATE_TEST_SUITE_P(
    Physics, CastPairTest,
    ::testing::Values(KindPair{ShapeKind::Sphere, ShapeKind::Sphere}, KindPair{ShapeKind::Sphere, ShapeKind::Capsule},
                      KindPair{ShapeKind::Sphere, ShapeKind::Box}, KindPair{ShapeKind::Capsule, ShapeKind::Sphere},
                      KindPair{ShapeKind::Capsule, ShapeKind::Capsule}, KindPair{ShapeKind::Capsule, ShapeKind::Box},
                      KindPair{ShapeKind::Box, ShapeKind::Sphere}, KindPair{ShapeKind::Box, ShapeKind::Capsule},
                      KindPair{ShapeKind::Box, ShapeKind::Box}),
    [](const ::testing::TestParamInfo<KindPair>& pair) {
      return std::string(test::KindName(pair.param.moving)) + "Onto" + test::KindName(pair.param.target);
    });

TEST(PhysicsCastTest, ZeroDistanceOnlyReportsStartingContact) {
  const Shape ball = test::Sphere({0, 0, 0}, 0.5f);
  // The radii add up to exactly the distance between the centres, so touching counts as contact. A
  // cast without a result would not equal 0 either.
  EXPECT_EQ(CastDistance(ball, Vector3::Right(), 0.0f, test::Sphere({1, 0, 0}, 0.5f)), 0.0f);
  EXPECT_FALSE(CastDistance(ball, Vector3::Right(), 0.0f, test::Sphere({1.1f, 0, 0}, 0.5f)));
}

}  // namespace
