/*
 * Finds when a travelling box touches another by intersecting the stretches of travel during which
 * their projections overlap. BoxTouchInterval starts unbounded and narrows on the six face axes,
 * then on the edge cross products. The first axis that leaves nothing ends the search.
 */
#include "host/physics/geometry/BoxSeparation.h"

#include <utility>

#include "host/math/Mathf.h"

namespace host::physics::geometry {

namespace {
// Cross products shorter than this come from parallel edges, whose axis a face axis already covers.
constexpr float kMinSqrAxisLength = 1e-6f;
constexpr float kStillSpeed = 1e-9f;

// Half the length of the box's projection on a unit axis.
float Reach(const BoxShape& box, Vector3 axis) {
  return box.halfExtents.x * Mathf::Abs(Vector3::Dot(axis, box.axes[0])) +
         box.halfExtents.y * Mathf::Abs(Vector3::Dot(axis, box.axes[1])) +
         box.halfExtents.z * Mathf::Abs(Vector3::Dot(axis, box.axes[2]));
}

// Narrows `interval` to the travel during which the projections on a unit axis overlap.
bool NarrowOnAxis(const BoxShape& moving, Vector3 direction, const BoxShape& target, float slop, Vector3 axis,
                  TravelInterval& interval) {
  const float gap = Vector3::Dot(target.center - moving.center, axis);
  const float reach = Reach(moving, axis) + Reach(target, axis) + slop;
  const float speed = Vector3::Dot(direction, axis);
  // With almost no motion along the axis the overlap stays as it is: it rules out contact or
  // leaves the interval alone, without dividing by nearly zero.
  if (Mathf::Abs(speed) < kStillSpeed) return Mathf::Abs(gap) <= reach;
  float enter = (gap - reach) / speed;
  float exit = (gap + reach) / speed;
  // Gap 5, reach 2 and speed -1 give -3 and -7, swapped so that enter is -7.
  if (speed < 0.0f) std::swap(enter, exit);
  interval.enter = Mathf::Max(interval.enter, enter);
  interval.exit = Mathf::Min(interval.exit, exit);
  return interval.enter <= interval.exit;
}
}  // namespace

std::optional<TravelInterval> BoxTouchInterval(const BoxShape& moving, Vector3 direction, const BoxShape& target,
                                               float slop) {
  TravelInterval interval{-Mathf::Infinity, Mathf::Infinity};
  for (const BoxShape* box : {&moving, &target}) {
    for (const Vector3& axis : box->axes) {
      if (!NarrowOnAxis(moving, direction, target, slop, axis, interval)) return std::nullopt;
    }
  }
  for (const Vector3& first : moving.axes) {
    for (const Vector3& second : target.axes) {
      const Vector3 axis = Vector3::Cross(first, second);
      const float sqrLength = axis.SqrMagnitude();
      if (sqrLength < kMinSqrAxisLength) continue;
      // Reach and slop are distances only along a unit axis, hence the division.
      if (!NarrowOnAxis(moving, direction, target, slop, axis / Mathf::Sqrt(sqrLength), interval)) return std::nullopt;
    }
  }
  return interval;
}

}  // namespace host::physics::geometry
