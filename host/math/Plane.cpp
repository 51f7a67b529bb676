/*
 * Builds planes with unit normals and intersects rays with them by solving Dot(normal, origin + t
 * * direction) + distance == 0 for t.
 */
#include "host/math/Plane.h"

namespace host {

// Members initialise in declaration order, so distance is taken from the normal after it is made
// unit length.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

Plane::Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float vdot = Vector3::Dot(ray.direction, normal);
  const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
  // A ray parallel to the plane has no single crossing and would divide by zero.
  if (Mathf::Approximately(vdot, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  enter = ndot / vdot;
  return enter > 0.0f;
}

}  // namespace host
