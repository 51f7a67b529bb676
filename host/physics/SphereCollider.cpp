#include "host/physics/SphereCollider.h"

#include "host/math/Mathf.h"
#include "host/scene/Transform.h"

namespace host::physics {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

geometry::Shape SphereCollider::ShapeAt(const WorldPlacement& placement, Vector3 worldCenter) const {
  const Vector3 scale = placement.scale;
  const float largest = Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
  return geometry::RoundShape{worldCenter, worldCenter, Mathf::Abs(radius_) * largest};
}

}  // namespace host::physics
