/*
 * Stores a sphere's radius and hands it out as a LocalShape; setting it calls ShapeChanged.
 */
#include "host/physics/SphereCollider.h"

namespace host::physics {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

LocalShape SphereCollider::OwnShape() const {
  LocalShape shape;
  shape.kind = LocalShape::Kind::Sphere;
  shape.radius = radius_;
  return shape;
}

}  // namespace host::physics
