/*
 * Computes bounds and moved copies of a shape, handling the round alternative first and the box
 * otherwise.
 */
#include "host/physics/geometry/Shapes.h"

#include "host/math/Mathf.h"

namespace host::physics::geometry {

namespace {
Bounds Grown(Vector3 min, Vector3 max, float by) {
  const Vector3 margin{by, by, by};
  return {min - margin, max + margin};
}

Vector3 Abs(Vector3 v) { return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)}; }
}  // namespace

Bounds BoundsOf(const Shape& shape) {
  if (const auto* round = std::get_if<RoundShape>(&shape)) {
    return Grown(Vector3::Min(round->a, round->b), Vector3::Max(round->a, round->b), round->radius + kContactSlop);
  }
  const auto& box = std::get<BoxShape>(shape);
  // Sums how far each box axis reaches along the world axes, without signs, so the farthest corner
  // counts. Unit half extents turned 45 degrees about y reach 0.707 + 0.707 = 1.414 along x.
  const Vector3 reach = Abs(box.axes[0]) * box.halfExtents.x + Abs(box.axes[1]) * box.halfExtents.y +
                        Abs(box.axes[2]) * box.halfExtents.z;
  return Grown(box.center - reach, box.center + reach, kContactSlop);
}

Shape Translated(const Shape& shape, Vector3 offset) {
  if (const auto* round = std::get_if<RoundShape>(&shape)) {
    return RoundShape{round->a + offset, round->b + offset, round->radius};
  }
  // Works on a copy; axes and extents are unaffected by moving.
  BoxShape box = std::get<BoxShape>(shape);
  box.center += offset;
  return box;
}

}  // namespace host::physics::geometry
