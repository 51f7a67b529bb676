#pragma once

#include <optional>

#include "host/physics/geometry/Shapes.h"

namespace host::physics::geometry {

// How far `moving` can travel along the unit `direction` before it touches `target`: 0 when it starts out
// touching, nothing when it stays clear over `maxDistance`.
std::optional<float> CastDistance(const Shape& moving, Vector3 direction, float maxDistance, const Shape& target);

}  // namespace host::physics::geometry
