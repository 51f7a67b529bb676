#pragma once

#include <vector>

#include "game/battle/Array2DPseudo.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyLaneDefiner.h"
#include "game/battle/EnemyMovementComponent.h"
#include "host/core/Ref.h"
#include "host/math/Vector2Int.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {
class DiContainer;
}

// The enemy grid: cell centres from the lane definer's geometry, the nearest cell to a point,
// the free neighbours of a cell, and one reservation per cell (the mover standing there or
// jumping there). A reservation whose mover has been destroyed counts as empty.
class PositioningController : public host::Component {
 public:
  // Stores the roster, snaps its enemies when it announces their registration, builds the grid.
  void Init(EnemiesController& enemiesController);
  // Cell centres from the lane definer's transform at this moment, and no reservations.
  void InitGrid();

  // The nearest cell; among equally near cells the lowest lane, then the lowest cell.
  host::Vector2Int GetClosestCoord(host::Vector3 point) const;
  // The unreserved neighbours inside the grid, in the order left, previous lane, right, next
  // lane. The list is reused: it holds until the next call.
  const std::vector<host::Vector2Int>& FindFreeAdjacent(host::Vector2Int fromCoord);
  // Frees the mover's first reserved cell in search order and reserves the target for it.
  void MoveReservation(EnemyMovementComponent& enemyM, host::Vector2Int target);
  void RemoveReservedFor(EnemyMovementComponent& enemyM);
  // Places every registered enemy on its nearest cell and reserves that cell for its mover.
  void SnapAllEnemiesOnGrid();

  const Array2DPseudo<host::Vector3>& CellsPos() const { return _cellsPos; }
  const Array2DPseudo<host::Ref<EnemyMovementComponent>>& Reserved() const { return _reserved; }

 protected:
  void OnInject(host::DiContainer& container) override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<EnemyLaneDefiner> _laneDefiner;
  host::Ref<EnemiesController> _enemiesController;
  Array2DPseudo<host::Vector3> _cellsPos;
  Array2DPseudo<host::Ref<EnemyMovementComponent>> _reserved;
  std::vector<host::Vector3> allPoints;
  std::vector<host::Vector2Int> freeAdjacent_;
};
