#include "host/physics/CapsuleCollider.h"

#include "host/math/Mathf.h"
#include "host/scene/Transform.h"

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

geometry::Shape CapsuleCollider::ShapeAt(const WorldPlacement& placement, Vector3 worldCenter) const {
  const int along = static_cast<int>(direction_);
  const Vector3 scale{Mathf::Abs(placement.scale.x), Mathf::Abs(placement.scale.y), Mathf::Abs(placement.scale.z)};
  const float acrossScale =
      Mathf::Max(geometry::Coordinate(scale, (along + 1) % 3), geometry::Coordinate(scale, (along + 2) % 3));
  const float radius = Mathf::Abs(radius_) * acrossScale;
  const float halfSegment = Mathf::Max(0.0f, 0.5f * Mathf::Abs(height_) * geometry::Coordinate(scale, along) - radius);
  const Vector3 axis = placement.rotation * geometry::WithCoordinate(Vector3::Zero(), along, halfSegment);
  return geometry::RoundShape{worldCenter - axis, worldCenter + axis, radius};
}

}  // namespace host::physics
