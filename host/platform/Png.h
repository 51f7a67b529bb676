#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/platform/Texture2D.h"

namespace host {

std::vector<std::uint8_t> EncodePng(const Texture2D& picture);
// None when the bytes are not a PNG image.
std::optional<Texture2D> DecodePng(std::span<const std::uint8_t> bytes);

}  // namespace host
