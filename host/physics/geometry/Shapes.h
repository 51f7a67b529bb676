#pragma once

#include <array>
#include <variant>

#include "host/math/Vector3.h"

namespace host::physics::geometry {

// Shapes this close count as touching, so that exact contact survives float rounding.
inline constexpr float kContactSlop = 1e-4f;

inline float Coordinate(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }
inline Vector3 WithCoordinate(Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
  return v;
}

// An axis-aligned box in world space.
struct Bounds {
  Vector3 min;
  Vector3 max;

  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }
  static Bounds Union(const Bounds& a, const Bounds& b) {
    return {Vector3::Min(a.min, b.min), Vector3::Max(a.max, b.max)};
  }
  Bounds Moved(Vector3 offset) const { return {min + offset, max + offset}; }
};

// Every point within `radius` of the segment a-b: a sphere when a == b, a capsule otherwise.
struct RoundShape {
  Vector3 a;
  Vector3 b;
  float radius = 0.0f;

  bool IsSphere() const { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// An oriented box: unit axes and the half extents along them.
struct BoxShape {
  Vector3 center;
  std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Vector3 halfExtents;

  Vector3 PointToLocal(Vector3 point) const { return DirectionToLocal(point - center); }
  Vector3 DirectionToLocal(Vector3 v) const {
    return {Vector3::Dot(v, axes[0]), Vector3::Dot(v, axes[1]), Vector3::Dot(v, axes[2])};
  }
  Vector3 PointToWorld(Vector3 local) const {
    return center + axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
  }
};

using Shape = std::variant<RoundShape, BoxShape>;

// Grown by the contact slop, so bounds of touching shapes overlap.
Bounds BoundsOf(const Shape& shape);
Shape Translated(const Shape& shape, Vector3 offset);

}  // namespace host::physics::geometry
