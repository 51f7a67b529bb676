#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/physics/LayerMask.h"
#include "host/physics/SpatialHashGrid.h"

namespace host::physics {

// The broad phase split by layer: a grid for each layer in use, so that a query names the layers it
// wants and never meets the entries of the others. Projectiles that ignore each other, crowding the
// cells around their target, then cost each other nothing. An entry on a layer outside 0..31 is
// kept in no grid: it meets nothing.
class LayeredGrid {
 public:
  explicit LayeredGrid(float cellSize) : cellSize_(cellSize) {}

  float CellSize() const { return cellSize_; }
  void SetCellSize(float cellSize);

  void Insert(int id, int layer, const geometry::Bounds& bounds, bool moving);
  void Update(int id, const geometry::Bounds& bounds);
  void Remove(int id);
  // The layer an entry is in, -1 for none.
  int LayerOf(int id) const { return layerOf_[static_cast<std::size_t>(id)]; }
  // Makes room for entries with ids below `count` in every grid, also those made later, and makes
  // the grids of `layers` now, so that their first entries allocate nothing.
  void Reserve(std::size_t count, LayerMask layers = {});

  // Calls visit(id) once for each entry of the layers of `layers` whose bounds overlap `bounds`.
  template <class Visit>
  void Query(const geometry::Bounds& bounds, LayerMask layers, Visit&& visit) {
    for (std::uint32_t wanted = layers.value & inUse_; wanted != 0; wanted &= wanted - 1) {
      grids_[static_cast<std::size_t>(std::countr_zero(wanted))]->Query(bounds, visit);
    }
  }

 private:
  SpatialHashGrid& GridOf(int layer);

  float cellSize_;
  std::size_t reserved_ = 0;
  std::array<std::unique_ptr<SpatialHashGrid>, kLayerCount> grids_;
  std::uint32_t inUse_ = 0;  // a bit for each layer that has a grid
  std::vector<int> layerOf_;
};

}  // namespace host::physics
