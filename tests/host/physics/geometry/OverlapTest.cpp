/*
 * Runs a table of shape pairs through the overlap test, mostly in twos: one pair that just touches
 * and one moved slightly apart. The gaps in the separated cases run from 0.002 to about 0.006
 * units, so the table also limits how generous the test may be about contact. Each row is asked in
 * both orders. The shapes come from the builders in ShapeSampling.h, and a few that several rows
 * share are named constants.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShapeSampling.h"
#include "host/math/MathTestSupport.h"
#include "host/physics/geometry/Overlap.h"

namespace {

using host::Vector3;
using host::physics::geometry::Overlaps;
using host::physics::geometry::Shape;
using test::Box;
using test::Capsule;
using test::Sphere;

using host::test::kHalfDiagonal;

// The name becomes the end of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
struct OverlapCase {
  const char* name;
  Shape first;
  Shape second;
  bool overlaps;
  friend void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }
};

class OverlapPairTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapPairTest, TellsTouchingFromApartInEitherOrder) {
  EXPECT_EQ(Overlaps(GetParam().first, GetParam().second), GetParam().overlaps);
  // The table lists a mixed pair in one order only, such as box then sphere, so the swap is what
  // covers the other.
  EXPECT_EQ(Overlaps(GetParam().second, GetParam().first), GetParam().overlaps);
}

const Shape kUpright = Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
const Shape kCube = Box({0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
// Its top is at y = 0.5, so a capsule of radius 0.3 rests on it at y = 0.8. The capsules laid over
// it run from x = -2 to 2, past the slab's ends at -1 and 1, so contact must be found along the
// segment and not just at its end points.
const Shape kSlab = Box({0, 0, 0}, {0, 0, 0}, {1, 0.5f, 1});
// Turned about z, its rightmost part is an edge along z at x = kHalfDiagonal.
const Shape kCubeOnEdge = Box({0, 0, 0}, {0, 0, 45}, {0.5f, 0.5f, 0.5f});

INSTANTIATE_TEST_SUITE_P(
    Overlap, OverlapPairTest,
    ::testing::Values(
        OverlapCase{"SpheresTouching", Sphere({0, 0, 0}, 0.5f), Sphere({1, 0, 0}, 0.5f), true},
        OverlapCase{"SpheresApart", Sphere({0, 0, 0}, 0.5f), Sphere({1.002f, 0, 0}, 0.5f), false},
        OverlapCase{"SphereOnCapsuleSide", kUpright, Sphere({1, 0.5f, 0}, 0.5f), true},
        OverlapCase{"SphereBesideCapsuleSide", kUpright, Sphere({1.002f, 0.5f, 0}, 0.5f), false},
        OverlapCase{"SphereOnCapsuleCap", kUpright, Sphere({0, 2, 0}, 0.5f), true},
        OverlapCase{"SphereAboveCapsuleCap", kUpright, Sphere({0, 2.002f, 0}, 0.5f), false},
        OverlapCase{"CrossedCapsulesTouching", Capsule({-1, 0, 0}, {1, 0, 0}, 0.25f),
                    Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 0.25f), true},
        OverlapCase{"CrossedCapsulesApart", Capsule({-1, 0, 0}, {1, 0, 0}, 0.25f),
                    Capsule({0, 0.502f, -1}, {0, 0.502f, 1}, 0.25f), false},
        OverlapCase{"SphereDeepInBox", kCube, Sphere({0.1f, 0, 0}, 0.1f), true},
        OverlapCase{"SphereOnTurnedBoxEdge", kCubeOnEdge, Sphere({kHalfDiagonal + 0.5f, 0, 0}, 0.5f), true},
        OverlapCase{"SphereBesideTurnedBoxEdge", kCubeOnEdge, Sphere({kHalfDiagonal + 0.503f, 0, 0}, 0.5f), false},
        OverlapCase{"CapsuleLyingOnBox", kSlab, Capsule({-2, 0.8f, 0}, {2, 0.8f, 0}, 0.3f), true},
        OverlapCase{"CapsuleHoveringOverBox", kSlab, Capsule({-2, 0.803f, 0}, {2, 0.803f, 0}, 0.3f), false},
        // The segment passes the box's edge at (0.5, 0.5) 0.5657 away, at its middle.
        OverlapCase{"SlantedCapsuleGrazingBoxEdge", kCube, Capsule({1.9f, -0.1f, 0}, {-0.1f, 1.9f, 0}, 0.57f), true},
        OverlapCase{"SlantedCapsulePassingBoxEdge", kCube, Capsule({1.9f, -0.1f, 0}, {-0.1f, 1.9f, 0}, 0.56f), false},
        OverlapCase{"BoxesFaceToFace", kCube, Box({1, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}), true},
        OverlapCase{"BoxesApart", kCube, Box({1.002f, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}), false},
        // Crossed edges: only the axis across both edges can part these boxes.
        OverlapCase{"BoxesEdgeOnCrossedEdge", kCubeOnEdge,
                    Box({2 * kHalfDiagonal - 0.003f, 0, 0}, {0, 45, 0}, {0.5f, 0.5f, 0.5f}), true},
        OverlapCase{"BoxesEdgePastCrossedEdge", kCubeOnEdge,
                    Box({2 * kHalfDiagonal + 0.003f, 0, 0}, {0, 45, 0}, {0.5f, 0.5f, 0.5f}), false}),
    [](const ::testing::TestParamInfo<OverlapCase>& c) { return std::string(c.param.name); });

}  // namespace
