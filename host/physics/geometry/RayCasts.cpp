/*
 * Casts rays against spheres, capsules and rounded boxes, giving the distance to the first hit or
 * nothing. A capsule takes the nearest hit among its two end spheres and its cylinder side. A
 * rounded box is first tried in local space as a plain box grown by the radius, and a ray entering
 * that near an edge or corner goes on to the exact union of parts. Directions must have unit
 * length, because the sphere equation leaves out its leading coefficient.
 */
#include "host/physics/geometry/RayCasts.h"

#include <utility>

#include "host/math/Mathf.h"

namespace host::physics::geometry {

namespace {
constexpr float kParallel = 1e-12f;

// An empty value is a miss, so the other operand wins, and two misses stay a miss.
std::optional<float> Nearest(std::optional<float> a, std::optional<float> b) {
  if (!a) return b;
  if (!b) return a;
  return Mathf::Min(*a, *b);
}

std::optional<float> WithinReach(float distance, float maxDistance) {
  if (distance > maxDistance) return std::nullopt;
  return Mathf::Max(distance, 0.0f);
}

// Solves t*t + 2*along*t + excess = 0 for the smaller root. From 5 units away, heading straight at
// a sphere of radius 1, along is -5, excess 24 and the discriminant 1, so the hit is at 5 - 1 = 4.
std::optional<float> RaycastSphere(Vector3 origin, Vector3 direction, float maxDistance, Vector3 center, float radius) {
  const Vector3 offset = origin - center;
  const float along = Vector3::Dot(offset, direction);
  const float excess = offset.SqrMagnitude() - radius * radius;
  if (excess <= 0.0f) return 0.0f;
  // The origin is outside by now, so a ray heading away from the centre cannot hit.
  if (along > 0.0f) return std::nullopt;
  const float discriminant = along * along - excess;
  if (discriminant < 0.0f) return std::nullopt;
  return WithinReach(-along - Mathf::Sqrt(discriminant), maxDistance);
}

// The side of the cylinder round a-b, between its end discs.
std::optional<float> RaycastCylinderSide(Vector3 origin, Vector3 direction, float maxDistance, Vector3 a, Vector3 b,
                                         float radius) {
  const Vector3 axis = b - a;
  const float length = axis.Magnitude();
  // RaycastRound returns before this test when a == b, where the length would be zero.
  const Vector3 unit = axis / length;
  const Vector3 offset = origin - a;
  // Dropping the parts along the axis leaves a flat problem: a ray against a circle.
  const Vector3 offsetAcross = offset - unit * Vector3::Dot(offset, unit);
  const Vector3 directionAcross = direction - unit * Vector3::Dot(direction, unit);
  const float excess = offsetAcross.SqrMagnitude() - radius * radius;
  if (excess <= 0.0f) {
    const float along = Vector3::Dot(offset, unit);
    // Inside the endless cylinder but past an end disc, the ray can enter the capsule only through
    // an end sphere, so the side reports a miss.
    return along >= 0.0f && along <= length ? std::optional(0.0f) : std::nullopt;
  }
  const float quadratic = directionAcross.SqrMagnitude();
  // A ray this close to parallel with the axis counts as missing the side, which also avoids
  // dividing by almost zero.
  if (quadratic < kParallel) return std::nullopt;
  const float half = Vector3::Dot(offsetAcross, directionAcross);
  const float discriminant = half * half - quadratic * excess;
  if (discriminant < 0.0f) return std::nullopt;
  const float distance = (-half - Mathf::Sqrt(discriminant)) / quadratic;
  // The origin is outside the cylinder here, so a negative root lies behind the ray and is a miss,
  // not a start inside.
  if (distance < 0.0f || distance > maxDistance) return std::nullopt;
  const float along = Vector3::Dot(offset + direction * distance, unit);
  if (along < 0.0f || along > length) return std::nullopt;
  return distance;
}

// Where the ray enters the box of half extents `half` centred on the local origin; negative when it starts
// inside.
std::optional<float> SlabEntry(Vector3 origin, Vector3 direction, Vector3 half) {
  // The ray is in the box while it is between all three pairs of faces: from the latest entry to
  // the earliest exit. From x = -5 heading along +x at half extent 1, near is 4 and far is 6.
  float enter = -Mathf::Infinity;
  float exit = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = Coordinate(origin, axis);
    const float d = Coordinate(direction, axis);
    const float h = Coordinate(half, axis);
    if (Mathf::Abs(d) < kParallel) {
      // Parallel to these faces, the ray is either between them for its whole length or never.
      if (Mathf::Abs(o) > h) return std::nullopt;
      continue;
    }
    float near = (-h - o) / d;
    float far = (h - o) / d;
    // A negative direction meets the far face first, so the two swap.
    if (near > far) std::swap(near, far);
    enter = Mathf::Max(enter, near);
    exit = Mathf::Min(exit, far);
    if (enter > exit) return std::nullopt;
  }
  if (exit < 0.0f) return std::nullopt;
  return enter;
}

Vector3 Grown(Vector3 v, float by) { return v + Vector3{by, by, by}; }

// For a point on the grown box, 0 or 1 means over a face, 2 near an edge and 3 near a corner.
int AxesBeyond(Vector3 local, Vector3 half) {
  int count = 0;
  for (int axis = 0; axis < 3; ++axis) count += Mathf::Abs(Coordinate(local, axis)) > Coordinate(half, axis) ? 1 : 0;
  return count;
}

// The rounded box is the union of the box grown along each axis alone and the capsules round its edges.
std::optional<float> RaycastRoundedBoxParts(Vector3 origin, Vector3 direction, float maxDistance, Vector3 half,
                                            float radius) {
  std::optional<float> nearest;
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 grown = WithCoordinate(half, axis, Coordinate(half, axis) + radius);
    if (const auto entry = SlabEntry(origin, direction, grown); entry && *entry <= maxDistance) {
      nearest = Nearest(nearest, Mathf::Max(*entry, 0.0f));
    }
  }
  // Three directions with four sign pairs give the twelve edges; the capsule ends also cover the
  // corners.
  for (int along = 0; along < 3; ++along) {
    const int first = (along + 1) % 3;
    const int second = (along + 2) % 3;
    for (const float sign1 : {-1.0f, 1.0f}) {
      for (const float sign2 : {-1.0f, 1.0f}) {
        Vector3 end = WithCoordinate(Vector3::Zero(), first, sign1 * Coordinate(half, first));
        end = WithCoordinate(end, second, sign2 * Coordinate(half, second));
        const Vector3 a = WithCoordinate(end, along, -Coordinate(half, along));
        const Vector3 b = WithCoordinate(end, along, Coordinate(half, along));
        nearest = Nearest(nearest, RaycastRound(origin, direction, maxDistance, {a, b, radius}));
      }
    }
  }
  return nearest;
}
}  // namespace

std::optional<float> RaycastRound(Vector3 origin, Vector3 direction, float maxDistance, const RoundShape& round) {
  if (round.IsSphere()) return RaycastSphere(origin, direction, maxDistance, round.a, round.radius);
  return Nearest(Nearest(RaycastSphere(origin, direction, maxDistance, round.a, round.radius),
                         RaycastSphere(origin, direction, maxDistance, round.b, round.radius)),
                 RaycastCylinderSide(origin, direction, maxDistance, round.a, round.b, round.radius));
}

std::optional<float> RaycastRoundedBox(Vector3 origin, Vector3 direction, float maxDistance, const BoxShape& box,
                                       float radius) {
  // The axes are unit length and perpendicular, so distances found in local space hold in world
  // space.
  const Vector3 localOrigin = box.PointToLocal(origin);
  const Vector3 localDirection = box.DirectionToLocal(direction);
  const Vector3 half = box.halfExtents;
  const auto entry = SlabEntry(localOrigin, localDirection, Grown(half, radius));
  // The grown box encloses the rounded one, so missing it settles the matter.
  if (!entry || *entry > maxDistance) return std::nullopt;
  const float distance = Mathf::Max(*entry, 0.0f);
  // Entering the grown box over a face (or with no rounding) is entering the rounded box; near an edge or
  // corner the ray may still pass by the rounding.
  if (radius == 0.0f || AxesBeyond(localOrigin + localDirection * distance, half) <= 1) return distance;
  return RaycastRoundedBoxParts(localOrigin, localDirection, maxDistance, half, radius);
}

}  // namespace host::physics::geometry
