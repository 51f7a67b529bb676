#pragma once

#include <optional>

#include "host/physics/geometry/Shapes.h"

namespace host::physics::geometry {

// A stretch of travel, in distance along a direction.
struct TravelInterval {
  float enter;
  float exit;
};

// While `moving` travels along the unit `direction` (zero: stays put), the stretch during which it touches
// `target`, counting gaps up to `slop` as touching; nothing when it never does. Unbounded ends are infinite.
// Exact: two boxes touch unless one of their 15 separating axes parts them.
std::optional<TravelInterval> BoxTouchInterval(const BoxShape& moving, Vector3 direction, const BoxShape& target,
                                               float slop);

}  // namespace host::physics::geometry
