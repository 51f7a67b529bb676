/*
 * Keeps a capsule's dimensions and axis, reports each change through ShapeChanged, and supplies
 * the uncentred shape.
 */
#include "host/physics/CapsuleCollider.h"

namespace host::physics {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  direction_ = direction;
  ShapeChanged();
}

LocalShape CapsuleCollider::OwnShape() const {
  LocalShape shape;
  shape.kind = LocalShape::Kind::Capsule;
  // Relies on the enumerator order: X, Y and Z become 0, 1 and 2.
  shape.axis = static_cast<std::uint8_t>(direction_);
  shape.radius = radius_;
  shape.height = height_;
  return shape;
}

}  // namespace host::physics
