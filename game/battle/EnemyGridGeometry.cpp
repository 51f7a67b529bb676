/*
 * Works out cell centres, the cell nearest to a point and the tolerance around a cell. They share
 * one step, which spreads a lane's cells evenly from one edge to the other.
 */
#include "game/battle/EnemyGridGeometry.h"

#include <algorithm>
#include <limits>

namespace {
// Four cells with half width 3 give 6 / 3 = 2, so the centres lie at -3, -1, 1 and 3 across. A
// single cell gets 0 instead of a division by zero.
float CellStep(const EnemyGridGeometry& grid) {
  return grid.cellsInLane >= 2 ? (grid.halfWidth + grid.halfWidth) / static_cast<float>(grid.cellsInLane - 1) : 0.0f;
}
}  // namespace

host::Vector3 EnemyGridGeometry::CellCentre(int x, int y) const {
  return forward * (separation * static_cast<float>(y)) +
         ((origin - right * halfWidth) + right * (CellStep(*this) * static_cast<float>(x)));
}

EnemyGridGeometry::Cell EnemyGridGeometry::NearestCell(host::Vector3 point) const {
  Cell nearest{0, 0, std::numeric_limits<float>::infinity()};
  for (int y = 0; y < lanes; ++y) {
    for (int x = 0; x < cellsInLane; ++x) {
      host::Vector3 offset = CellCentre(x, y) - point;
      offset.y = 0.0f;
      const float distance = offset.Magnitude();
      // The strict comparison keeps the first of equally near cells: the lowest lane, then the
      // lowest cell.
      if (distance < nearest.distance) nearest = {x, y, distance};
    }
  }
  return nearest;
}

float EnemyGridGeometry::CellReach() const {
  const float step = CellStep(*this);
  // Infinity drops out of the minimum, so a direction with a single cell does not limit the reach.
  const float across = cellsInLane >= 2 ? step : std::numeric_limits<float>::infinity();
  const float along = lanes >= 2 ? separation : std::numeric_limits<float>::infinity();
  const float spacing = std::min(across, along);
  // A grid of one cell has no spacing: a unit's own width is the reach then.
  return spacing == std::numeric_limits<float>::infinity() ? 0.5f : spacing * 0.5f;
}
