#pragma once

#include <optional>

#include "host/physics/geometry/Shapes.h"

namespace host::physics::geometry {

// Distance along the unit `direction` from `origin` to where the ray first meets the shape, if within
// `maxDistance`; 0 when the origin is inside.
std::optional<float> RaycastRound(Vector3 origin, Vector3 direction, float maxDistance, const RoundShape& round);
// The same against every point within `radius` of the box.
std::optional<float> RaycastRoundedBox(Vector3 origin, Vector3 direction, float maxDistance, const BoxShape& box,
                                       float radius);

}  // namespace host::physics::geometry
