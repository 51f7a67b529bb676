/*
 * Turns a collider's local shape and its object's placement into a world shape. PlacedAt works out
 * the world center once and hands it to the builder for the kind; spheres and capsules both become
 * a RoundShape, a segment with a radius, and boxes a BoxShape. Negative radii, heights, sizes and
 * scales count by their absolute value.
 */
#include "host/physics/LocalShape.h"

#include "host/math/Mathf.h"
#include "host/scene/Transform.h"

namespace host::physics {

namespace {

geometry::Shape Sphere(const LocalShape& local, const WorldPlacement& placement, Vector3 worldCenter) {
  const Vector3 scale = placement.scale;
  const float largest = Mathf::Max(Mathf::Abs(scale.x), Mathf::Max(Mathf::Abs(scale.y), Mathf::Abs(scale.z)));
  return geometry::RoundShape{worldCenter, worldCenter, Mathf::Abs(local.radius) * largest};
}

geometry::Shape Capsule(const LocalShape& local, const WorldPlacement& placement, Vector3 worldCenter) {
  const int along = local.axis;
  const Vector3 scale{Mathf::Abs(placement.scale.x), Mathf::Abs(placement.scale.y), Mathf::Abs(placement.scale.z)};
  // The two axes across the capsule, wrapping around: for along = 1 they are 2 and 0.
  const float acrossScale =
      Mathf::Max(geometry::Coordinate(scale, (along + 1) % 3), geometry::Coordinate(scale, (along + 2) % 3));
  const float radius = Mathf::Abs(local.radius) * acrossScale;
  // The height includes both round caps, so the radius comes off each half: height 2 and radius
  // 0.5 at scale 1 leave 0.5. A capsule shorter than its caps, say height 0.5 with that radius,
  // gives -0.25, which is clamped to 0 and makes a sphere.
  const float halfSegment =
      Mathf::Max(0.0f, 0.5f * Mathf::Abs(local.height) * geometry::Coordinate(scale, along) - radius);
  const Vector3 axis = placement.rotation * geometry::WithCoordinate(Vector3::Zero(), along, halfSegment);
  return geometry::RoundShape{worldCenter - axis, worldCenter + axis, radius};
}

geometry::Shape Box(const LocalShape& local, const WorldPlacement& placement, Vector3 worldCenter) {
  const Vector3 scaled = Vector3::Scale(local.size, placement.scale) * 0.5f;
  geometry::BoxShape box;
  box.center = worldCenter;
  box.axes = {placement.rotation * Vector3::Right(), placement.rotation * Vector3::Up(),
              placement.rotation * Vector3::Forward()};
  box.halfExtents = {Mathf::Abs(scaled.x), Mathf::Abs(scaled.y), Mathf::Abs(scaled.z)};
  return box;
}

}  // namespace

geometry::Shape LocalShape::PlacedAt(const WorldPlacement& placement) const {
  // The center is scaled in the object's own axes before it is turned; the other order would shift
  // it wrongly under uneven scale.
  const Vector3 worldCenter = placement.position + placement.rotation * Vector3::Scale(placement.scale, center);
  switch (kind) {
    case Kind::Sphere:
      return Sphere(*this, placement, worldCenter);
    case Kind::Capsule:
      return Capsule(*this, placement, worldCenter);
    case Kind::Box:
      return Box(*this, placement, worldCenter);
  }
  return Sphere(*this, placement, worldCenter);
}

}  // namespace host::physics
