#include "host/physics/geometry/ClosestPoints.h"

#include <array>

#include "host/math/Mathf.h"

namespace host::physics::geometry {

namespace {
// Below this squared length a segment is a point.
constexpr float kDegenerateSqrLength = 1e-12f;
// Segments closer than this to parallel (squared sine of their angle) are treated as parallel.
constexpr float kParallelSqrSine = 1e-6f;

float ClampedRatio(float numerator, float denominator) { return Mathf::Clamp01(numerator / denominator); }

// The squared distance of a box-local point from the box, the sum of what sticks out on each axis.
float SqrDistanceOutside(Vector3 local, Vector3 half) {
  float sum = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float excess = Mathf::Abs(Coordinate(local, axis)) - Coordinate(half, axis);
    if (excess > 0.0f) sum += excess * excess;
  }
  return sum;
}

Vector3 ClampToBox(Vector3 local, Vector3 half) {
  return {Mathf::Clamp(local.x, -half.x, half.x), Mathf::Clamp(local.y, -half.y, half.y),
          Mathf::Clamp(local.z, -half.z, half.z)};
}

// The parameter in [t0, t1] of the least squared distance from the box along start + t * delta. On that
// interval each axis is either inside its slab or beyond one face, so the squared distance is one quadratic.
float BestOnPiece(Vector3 start, Vector3 delta, Vector3 half, float t0, float t1) {
  const float middle = 0.5f * (t0 + t1);
  float quadratic = 0.0f;
  float linear = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float s = Coordinate(start, axis);
    const float d = Coordinate(delta, axis);
    const float h = Coordinate(half, axis);
    const float at = s + middle * d;
    if (at > h || at < -h) {
      const float offset = at > h ? s - h : s + h;
      quadratic += d * d;
      linear += 2.0f * d * offset;
    }
  }
  return quadratic > 0.0f ? Mathf::Clamp(-linear / (2.0f * quadratic), t0, t1) : t0;
}
}  // namespace

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point) {
  const Vector3 ab = b - a;
  const float sqrLength = ab.SqrMagnitude();
  if (sqrLength <= kDegenerateSqrLength) return a;
  return a + ab * ClampedRatio(Vector3::Dot(point - a, ab), sqrLength);
}

PointPair ClosestPointsOfSegments(Vector3 a1, Vector3 b1, Vector3 a2, Vector3 b2) {
  const Vector3 d1 = b1 - a1;
  const Vector3 d2 = b2 - a2;
  const Vector3 r = a1 - a2;
  const float len1 = d1.SqrMagnitude();
  const float len2 = d2.SqrMagnitude();
  const float f = Vector3::Dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (len1 <= kDegenerateSqrLength && len2 <= kDegenerateSqrLength) {
    // Both are points.
  } else if (len1 <= kDegenerateSqrLength) {
    t = ClampedRatio(f, len2);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (len2 <= kDegenerateSqrLength) {
      s = ClampedRatio(-c, len1);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denominator = len1 * len2 - b * b;
      s = denominator > kParallelSqrSine * len1 * len2 ? ClampedRatio(b * f - c * len2, denominator) : 0.0f;
      t = (b * s + f) / len2;
      if (t < 0.0f) {
        t = 0.0f;
        s = ClampedRatio(-c, len1);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = ClampedRatio(b - c, len1);
      }
    }
  }
  return {a1 + d1 * s, a2 + d2 * t};
}

Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 point) {
  return box.PointToWorld(ClampToBox(box.PointToLocal(point), box.halfExtents));
}

PointPair ClosestPointsOfSegmentAndBox(Vector3 a, Vector3 b, const BoxShape& box) {
  const Vector3 start = box.PointToLocal(a);
  const Vector3 delta = box.DirectionToLocal(b - a);
  const Vector3 half = box.halfExtents;
  // The squared distance is convex and piecewise quadratic in t, with pieces (cut in order here) split where an
  // axis crosses a face.
  std::array<float, 8> cuts{};
  std::size_t count = 0;
  cuts[count++] = 0.0f;
  cuts[count++] = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float d = Coordinate(delta, axis);
    if (d == 0.0f) continue;
    for (const float face : {-Coordinate(half, axis), Coordinate(half, axis)}) {
      const float t = (face - Coordinate(start, axis)) / d;
      if (t <= 0.0f || t >= 1.0f) continue;
      std::size_t slot = count++;
      for (; cuts[slot - 1] > t; --slot) cuts[slot] = cuts[slot - 1];
      cuts[slot] = t;
    }
  }
  float bestT = 0.0f;
  float bestSqrDistance = Mathf::Infinity;
  for (std::size_t i = 0; i + 1 < count && bestSqrDistance > 0.0f; ++i) {
    const float t = BestOnPiece(start, delta, half, cuts[i], cuts[i + 1]);
    const float sqrDistance = SqrDistanceOutside(start + delta * t, half);
    if (sqrDistance < bestSqrDistance) {
      bestSqrDistance = sqrDistance;
      bestT = t;
    }
  }
  const Vector3 onSegment = start + delta * bestT;
  return {a + (b - a) * bestT, box.PointToWorld(ClampToBox(onSegment, half))};
}

Vector3 ContactPoint(const Shape& first, const Shape& second) {
  if (const auto* target = std::get_if<RoundShape>(&second)) {
    PointPair cores;
    if (const auto* round = std::get_if<RoundShape>(&first)) {
      cores = ClosestPointsOfSegments(round->a, round->b, target->a, target->b);
    } else {
      const PointPair boxAndCore = ClosestPointsOfSegmentAndBox(target->a, target->b, std::get<BoxShape>(first));
      cores = {boxAndCore.onSecond, boxAndCore.onFirst};
    }
    const Vector3 toward = cores.onFirst - cores.onSecond;
    const float distance = toward.Magnitude();
    if (distance == 0.0f) return cores.onSecond;
    return cores.onSecond + toward * (Mathf::Min(target->radius, distance) / distance);
  }
  const auto& box = std::get<BoxShape>(second);
  if (const auto* round = std::get_if<RoundShape>(&first)) {
    return ClosestPointsOfSegmentAndBox(round->a, round->b, box).onSecond;
  }
  return ClosestPointOnBox(box, std::get<BoxShape>(first).center);
}

}  // namespace host::physics::geometry
