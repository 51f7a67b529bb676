#pragma once

#include <cstdint>

namespace host::physics {

inline constexpr int kLayerCount = 32;

// A set of layers, one bit per layer.
struct LayerMask {
  std::uint32_t value = 0;

  static constexpr LayerMask Everything() { return {~std::uint32_t{0}}; }
  // Layers outside 0..31 belong to no mask.
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && ((value >> static_cast<unsigned>(layer)) & 1u) != 0;
  }
};

}  // namespace host::physics
