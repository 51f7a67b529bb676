/*
 * Turns a Vector2Int into text, both integers written in full.
 */
#include "host/math/Vector2Int.h"

#include <fmt/format.h>

namespace host {

std::string Vector2Int::ToString() const { return fmt::format("({}, {})", x, y); }

}  // namespace host
