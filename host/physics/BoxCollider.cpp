#include "host/physics/BoxCollider.h"

#include "host/math/Mathf.h"
#include "host/scene/Transform.h"

namespace host::physics {

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  ShapeChanged();
}

geometry::Shape BoxCollider::ShapeAt(const WorldPlacement& placement, Vector3 worldCenter) const {
  const Vector3 scaled = Vector3::Scale(size_, placement.scale) * 0.5f;
  geometry::BoxShape box;
  box.center = worldCenter;
  box.axes = {placement.rotation * Vector3::Right(), placement.rotation * Vector3::Up(),
              placement.rotation * Vector3::Forward()};
  box.halfExtents = {Mathf::Abs(scaled.x), Mathf::Abs(scaled.y), Mathf::Abs(scaled.z)};
  return box;
}

}  // namespace host::physics
