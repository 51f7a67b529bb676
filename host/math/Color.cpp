/*
 * Formats a colour as text, two decimals a channel, alpha last.
 */
#include "host/math/Color.h"

#include <fmt/format.h>

namespace host {

std::string Color::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", r, g, b, a); }

}  // namespace host
