/*
 * Keeps a box's size, reports changes through ShapeChanged, and supplies the uncentred shape that
 * Collider completes.
 */
#include "host/physics/BoxCollider.h"

namespace host::physics {

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

LocalShape BoxCollider::OwnShape() const {
  LocalShape shape;
  shape.kind = LocalShape::Kind::Box;
  shape.size = size_;
  return shape;
}

}  // namespace host::physics
