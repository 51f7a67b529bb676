/*
 * Judges touching by distance: round shapes compare the gap between their core segments, or from
 * segment to box, with the radii, while two boxes go to an interval test.
 */
#include "host/physics/geometry/Overlap.h"

#include "host/physics/geometry/BoxSeparation.h"
#include "host/physics/geometry/ClosestPoints.h"

namespace host::physics::geometry {

namespace {
bool Within(float distance, float reach) { return distance <= reach + kContactSlop; }

bool Touch(const RoundShape& first, const RoundShape& second) {
  return Within(ClosestPointsOfSegments(first.a, first.b, second.a, second.b).Distance(), first.radius + second.radius);
}

bool Touch(const RoundShape& round, const BoxShape& box) {
  return Within(ClosestPointsOfSegmentAndBox(round.a, round.b, box).Distance(), round.radius);
}

// std::visit needs an overload for each ordered pair of types, so box-first must exist too;
// touching is symmetric.
bool Touch(const BoxShape& box, const RoundShape& round) { return Touch(round, box); }

bool Touch(const BoxShape& first, const BoxShape& second) {
  return BoxTouchInterval(first, Vector3::Zero(), second, kContactSlop).has_value();
}
}  // namespace

bool Overlaps(const Shape& first, const Shape& second) {
  return std::visit([](const auto& a, const auto& b) { return Touch(a, b); }, first, second);
}

}  // namespace host::physics::geometry
