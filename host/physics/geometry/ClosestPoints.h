#pragma once

#include "host/physics/geometry/Shapes.h"

namespace host::physics::geometry {

// The nearest points of two sets, one on each.
struct PointPair {
  Vector3 onFirst;
  Vector3 onSecond;

  float Distance() const { return Vector3::Distance(onFirst, onSecond); }
};

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 point);
PointPair ClosestPointsOfSegments(Vector3 a1, Vector3 b1, Vector3 a2, Vector3 b2);
// Points inside the box are their own closest point.
Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 point);
PointPair ClosestPointsOfSegmentAndBox(Vector3 a, Vector3 b, const BoxShape& box);

// Where `first` touches or enters `second`: a point on or in `second`, on the side facing `first`.
Vector3 ContactPoint(const Shape& first, const Shape& second);

}  // namespace host::physics::geometry
