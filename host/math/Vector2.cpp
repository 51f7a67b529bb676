/*
 * Turns a Vector2 into text, each component rounded to two decimals.
 */
#include "host/math/Vector2.h"

#include <fmt/format.h>

namespace host {

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

}  // namespace host
