#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/physics/LayerMask.h"

namespace host::physics {

// The project's physics settings: the names of the 32 layers and which layers collide. Layer 0 is named
// "Default", the others are unnamed, and every layer collides with every layer until told otherwise.
// Layer indices outside 0..31 are std::out_of_range errors.
class PhysicsSettings {
 public:
  PhysicsSettings();

  const std::string& LayerToName(int layer) const;
  void SetLayerName(int layer, std::string name);
  // The first layer with this name; -1 when none has it (an empty name names no layer).
  int NameToLayer(std::string_view name) const;
  // The layers with these names; names of no layer add nothing.
  template <class... Names>
  LayerMask GetMask(const Names&... names) const {
    return MaskOf({std::string_view(names)...});
  }

  // Symmetric: whether a collider on layer a meets one on layer b. A layer outside 0..31 meets nothing.
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  // The layers a collider on `layer` meets; none for a layer outside 0..31.
  LayerMask CollisionMaskOf(int layer) const {
    return layer >= 0 && layer < kLayerCount ? collidesWith_[static_cast<std::size_t>(layer)] : LayerMask{};
  }

 private:
  LayerMask MaskOf(std::initializer_list<std::string_view> names) const;

  std::array<std::string, kLayerCount> names_;
  std::array<LayerMask, kLayerCount> collidesWith_;
};

}  // namespace host::physics
