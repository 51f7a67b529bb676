/*
 * Routes each entry to the grid of its layer and remembers that layer by id in layerOf_, so Update
 * and Remove need only the id. GridOf makes a grid on first use and sets its bit in inUse_;
 * queries follow those bits and use the grid without a null check, so the two must change
 * together. Ids index layerOf_ unchecked, so one must have been inserted or reserved before it is
 * updated, removed or looked up.
 */
#include "host/physics/LayeredGrid.h"

namespace host::physics {

void LayeredGrid::SetCellSize(float cellSize) {
  cellSize_ = cellSize;
  for (const auto& grid : grids_) {
    if (grid) grid->SetCellSize(cellSize);
  }
}

void LayeredGrid::Insert(int id, int layer, const geometry::Bounds& bounds, bool moving) {
  const auto at = static_cast<std::size_t>(id);
  if (layerOf_.size() <= at) layerOf_.resize(at + 1, -1);
  const bool onALayer = layer >= 0 && layer < kLayerCount;
  layerOf_[at] = onALayer ? layer : -1;
  if (onALayer) GridOf(layer).Insert(id, bounds, moving);
}

void LayeredGrid::Update(int id, const geometry::Bounds& bounds) {
  if (const int layer = LayerOf(id); layer >= 0) grids_[static_cast<std::size_t>(layer)]->Update(id, bounds);
}

void LayeredGrid::Remove(int id) {
  const int layer = LayerOf(id);
  if (layer >= 0) grids_[static_cast<std::size_t>(layer)]->Remove(id);
  layerOf_[static_cast<std::size_t>(id)] = -1;
}

void LayeredGrid::Reserve(std::size_t count, LayerMask layers) {
  reserved_ = count;
  if (layerOf_.size() < count) layerOf_.resize(count, -1);
  for (const auto& grid : grids_) {
    if (grid) grid->Reserve(count);
  }
  // Visits the set bits from the lowest up, clearing one each round: 0b1010 makes grid 1, leaves
  // 0b1000, makes grid 3 and ends at 0.
  for (std::uint32_t wanted = layers.value & ~inUse_; wanted != 0; wanted &= wanted - 1) {
    GridOf(std::countr_zero(wanted));
  }
}

SpatialHashGrid& LayeredGrid::GridOf(int layer) {
  std::unique_ptr<SpatialHashGrid>& grid = grids_[static_cast<std::size_t>(layer)];
  if (!grid) {
    grid = std::make_unique<SpatialHashGrid>(cellSize_);
    inUse_ |= 1u << static_cast<unsigned>(layer);
    if (reserved_ > 0) grid->Reserve(reserved_);
  }
  return *grid;
}

}  // namespace host::physics
