#pragma once

#include "host/physics/geometry/Shapes.h"

namespace host::physics::geometry {

// Whether the shapes share a point; touching counts.
bool Overlaps(const Shape& first, const Shape& second);

}  // namespace host::physics::geometry
