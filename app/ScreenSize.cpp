/*
 * Reads a size such as 720x1280, refusing it whole if either side is bad.
 */
#include "app/ScreenSize.h"

#include <charconv>

namespace {

bool ReadSide(std::string_view text, int& side) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // from_chars stops at the first character that is no digit, so the end check refuses "720p".
  return error == std::errc() && end == text.data() + text.size() && side > 0 && side <= ScreenSize::kLargestSide;
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  // Splits at the first x: "1x2x3" leaves "2x3" as the height, which ReadSide refuses.
  const std::size_t x = text.find('x');
  ScreenSize size;
  if (x == std::string_view::npos || !ReadSide(text.substr(0, x), size.width) ||
      !ReadSide(text.substr(x + 1), size.height)) {
    return std::nullopt;
  }
  return size;
}
