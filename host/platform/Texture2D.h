#pragma once

#include <cstdint>
#include <vector>

namespace host {

// A picture in memory: rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct Texture2D {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Texture2D() = default;
  Texture2D(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {}
};

}  // namespace host
