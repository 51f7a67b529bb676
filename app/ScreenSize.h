#pragma once

#include <optional>
#include <string_view>

struct ScreenSize {
  static constexpr int kLargestSide = 16384;

  int width = 0;
  int height = 0;

  bool operator==(const ScreenSize&) const = default;
};

// "720x1280"; nothing unless both sides are whole numbers from 1 to kLargestSide.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);
