/*
 * Turns a Vector3 into text, each component rounded to two decimals.
 */
#include "host/math/Vector3.h"

#include <fmt/format.h>

namespace host {

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

}  // namespace host
