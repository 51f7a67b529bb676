#pragma once

#include <cstdint>

#include "host/math/Vector3.h"
#include "host/physics/geometry/Shapes.h"

namespace host {
struct WorldPlacement;
}  // namespace host

namespace host::physics {

// A collider's shape as it stands in its object's space. The world keeps one for each collider of
// a rigid body, so that following a crowd of them each frame reads their transforms and nothing of
// the colliders themselves.
struct LocalShape {
  enum class Kind : std::uint8_t { Sphere, Capsule, Box };

  Kind kind = Kind::Sphere;
  std::uint8_t axis = 1;  // the one a capsule's height runs along: 0 x, 1 y, 2 z
  float radius = 0.0f;    // of a sphere or a capsule
  float height = 0.0f;    // of a capsule, from tip to tip
  Vector3 center;
  Vector3 size;  // of a box

  // The shape in the world, for an object placed there. A sphere's radius grows with the largest
  // of the scale axes; a capsule's height with the scale along its axis, its radius with the
  // larger of the other two; a box turns and scales with its object.
  geometry::Shape PlacedAt(const WorldPlacement& placement) const;
};

}  // namespace host::physics
