#pragma once

#include <vector>

#include "game/battle/Array2DPseudo.h"
#include "game/battle/EnemyLaneDefiner.h"
#include "game/battle/IEnemyGrid.h"
#include "host/core/Ref.h"
#include "host/math/Vector2Int.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {
class DiContainer;
}

class EnemiesController;

// The enemy grid: cell centres from the lane definer's geometry, the nearest cell to a point,
// the free neighbours of a cell, and one reservation per cell (the mover standing there or
// jumping there). A reservation whose mover has been destroyed counts as empty.
class PositioningController : public host::Component, public IEnemyGrid {
 public:
  // Stores the roster, snaps its enemies when it announces their registration, builds the grid.
  void Init(EnemiesController& enemiesController);
  // Cell centres from the lane definer's transform at this moment, and no reservations.
  void InitGrid();

  host::Vector2Int GetClosestCoord(host::Vector3 point) const override;
  const std::vector<host::Vector2Int>& FindFreeAdjacent(host::Vector2Int fromCoord) override;
  void MoveReservation(EnemyMovementComponent& enemyM, host::Vector2Int target) override;
  void RemoveReservedFor(EnemyMovementComponent& enemyM) override;
  // Places every registered enemy on its nearest cell and reserves that cell for its mover.
  void SnapAllEnemiesOnGrid();

  const Array2DPseudo<host::Vector3>& CellsPos() const override { return _cellsPos; }
  const Array2DPseudo<host::Ref<EnemyMovementComponent>>& Reserved() const override { return _reserved; }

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
