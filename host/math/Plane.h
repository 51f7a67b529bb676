#pragma once

#include "host/math/Ray.h"
#include "host/math/Vector3.h"

namespace host {

// Points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);
  // The normal faces the side from which a, b, c appear clockwise (left-handed axes).
  Plane(Vector3 a, Vector3 b, Vector3 c);

  constexpr float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  constexpr bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  constexpr Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
  constexpr Plane Flipped() const {
    Plane flipped;
    flipped.normal = -normal;
    flipped.distance = -distance;
    return flipped;
  }
  constexpr void Flip() { *this = Flipped(); }

  // `enter` is the distance along the ray to the plane, negative when the plane is behind it.
  bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace host
