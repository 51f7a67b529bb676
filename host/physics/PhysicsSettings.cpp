/*
 * Keeps two tables indexed by layer: a name and a mask of the layers it collides with. LayerToName
 * and the setters pass their index through CheckedLayer and throw on a bad one, while
 * LayersCollide answers false and NameToLayer -1.
 */
#include "host/physics/PhysicsSettings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace host::physics {

namespace {
std::size_t CheckedLayer(int layer, const char* what) {
  if (layer < 0 || layer >= kLayerCount) {
    throw std::out_of_range(fmt::format("{} {} is outside the layers 0 to {}.", what, layer, kLayerCount - 1));
  }
  return static_cast<std::size_t>(layer);
}

// The one is unsigned and 32 bits wide, so layer 31 gives the top bit without touching a sign.
std::uint32_t Bit(std::size_t layer) { return std::uint32_t{1} << layer; }
}  // namespace

PhysicsSettings::PhysicsSettings() {
  names_[0] = "Default";
  collidesWith_.fill(LayerMask::Everything());
}

const std::string& PhysicsSettings::LayerToName(int layer) const { return names_[CheckedLayer(layer, "Layer")]; }

void PhysicsSettings::SetLayerName(int layer, std::string name) {
  names_[CheckedLayer(layer, "Layer")] = std::move(name);
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names_[static_cast<std::size_t>(layer)] == name) return layer;
  }
  return -1;
}

LayerMask PhysicsSettings::MaskOf(std::initializer_list<std::string_view> names) const {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int layer = NameToLayer(name); layer >= 0) mask.value |= Bit(static_cast<std::size_t>(layer));
  }
  return mask;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
  return a >= 0 && a < kLayerCount && collidesWith_[static_cast<std::size_t>(a)].Contains(b);
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
  // Both indices are checked before either mask is written, so a bad one throws with the settings
  // unchanged.
  const std::size_t first = CheckedLayer(a, "Layer a");
  const std::size_t second = CheckedLayer(b, "Layer b");
  if (collide) {
    // Written in both rows, since LayersCollide and CollisionMaskOf each read just one; for a
    // equal to b the same bit is set twice.
    collidesWith_[first].value |= Bit(second);
    collidesWith_[second].value |= Bit(first);
  } else {
    collidesWith_[first].value &= ~Bit(second);
    collidesWith_[second].value &= ~Bit(first);
  }
}

}  // namespace host::physics
