#pragma once

#include <vector>

#include "game/battle/Array2DPseudo.h"
#include "host/core/Ref.h"
#include "host/math/Vector2Int.h"
#include "host/math/Vector3.h"

class EnemyMovementComponent;

// What an enemy mover needs of the enemy grid: the grid also snaps the roster's enemies, so the
// mover reaching it through this keeps the roster out of the mover's reach.
class IEnemyGrid {
 public:
  virtual ~IEnemyGrid() = default;
  // The nearest cell; among equally near cells the lowest lane, then the lowest cell.
  virtual host::Vector2Int GetClosestCoord(host::Vector3 point) const = 0;
  // The unreserved neighbours inside the grid, in the order left, previous lane, right, next
  // lane. The list is reused: it holds until the next call.
  virtual const std::vector<host::Vector2Int>& FindFreeAdjacent(host::Vector2Int fromCoord) = 0;
  // Frees the mover's first reserved cell in search order and reserves the target for it.
  virtual void MoveReservation(EnemyMovementComponent& enemyM, host::Vector2Int target) = 0;
  virtual void RemoveReservedFor(EnemyMovementComponent& enemyM) = 0;
  virtual const Array2DPseudo<host::Vector3>& CellsPos() const = 0;
  virtual const Array2DPseudo<host::Ref<EnemyMovementComponent>>& Reserved() const = 0;
};
