/*
 * Holds the enemy grid's cell centres and one reservation per cell, and answers the movers'
 * questions about both. Injection resolves the lane definer before calling Init, because Init
 * builds the grid from it. Init also subscribes to the roster's registration event, which snaps
 * the enemies onto cells and makes their first reservations; movers then shift or free their own.
 * The centres are kept twice, as a flat list to search and as a grid that gives the coordinate.
 */
#include "game/battle/PositioningController.h"

#include <functional>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyMovementComponent.h"
#include "game/uikit/Extensions.h"
#include "host/di/DiContainer.h"
#include "host/scene/Transform.h"

namespace {

// Matches live reservations only, so a new mover at a freed mover's address is not taken for it.
bool IsHeldBy(const host::Ref<EnemyMovementComponent>& reservation, const EnemyMovementComponent& enemyM) {
  return reservation.Get() == &enemyM;
}

}  // namespace

void PositioningController::OnInject(host::DiContainer& container) {
  _laneDefiner = container.Resolve<EnemyLaneDefiner>();
  Init(container.Resolve<EnemiesController>());
}

void PositioningController::Init(EnemiesController& enemiesController) {
  _enemiesController = enemiesController;
  enemiesController.OnEnemiesRegistered.Add(this, &PositioningController::SnapAllEnemiesOnGrid);
  InitGrid();
}

void PositioningController::InitGrid() {
  const EnemyLaneDefiner& definer = *_laneDefiner;
  const int cells = definer.CellsInLane();
  const int lanes = definer.LanesCount();
  _cellsPos = Array2DPseudo<host::Vector3>(cells, lanes);
  allPoints.clear();
  for (int y = 0; y < lanes; ++y) {
    for (int x = 0; x < cells; ++x) {
      const host::Vector3 centre = definer.CellCentre(x, y);
      _cellsPos(x, y) = centre;
      allPoints.push_back(centre);
    }
  }
  // A fresh array of empty references, so building the grid again drops every reservation.
  _reserved = Array2DPseudo<host::Ref<EnemyMovementComponent>>(_cellsPos.Size());
  // A cell has at most four neighbours, so the list does not need to grow during play.
  freeAdjacent_.reserve(4);
}

host::Vector2Int PositioningController::GetClosestCoord(host::Vector3 point) const {
  // The distance is negated because the search picks the highest value and the nearest cell is
  // wanted.
  const host::Vector3 closest = ExtensionList::FindMostValued<host::Vector3>(
      allPoints, [&point](const host::Vector3& cell) { return -host::Vector3::Distance(cell, point); });
  // Exact comparison works here because the point is a copy of a centre stored in both containers.
  return _cellsPos.FindIndex([&closest](const host::Vector3& cell) { return cell == closest; });
}

const std::vector<host::Vector2Int>& PositioningController::FindFreeAdjacent(host::Vector2Int fromCoord) {
  const host::Vector2Int size = _reserved.Size();
  freeAdjacent_.clear();
  // Each test keeps the neighbour inside the grid: in a grid of 4 cells by 5 lanes, corner (0, 0)
  // yields only (1, 0) and (0, 1).
  if (fromCoord.x > 0) freeAdjacent_.push_back({fromCoord.x - 1, fromCoord.y});
  if (fromCoord.y > 0) freeAdjacent_.push_back({fromCoord.x, fromCoord.y - 1});
  if (fromCoord.x < size.x - 1) freeAdjacent_.push_back({fromCoord.x + 1, fromCoord.y});
  if (fromCoord.y < size.y - 1) freeAdjacent_.push_back({fromCoord.x, fromCoord.y + 1});
  std::erase_if(freeAdjacent_, [this](host::Vector2Int cell) { return _reserved[cell].IsPresent(); });
  return freeAdjacent_;
}

void PositioningController::MoveReservation(EnemyMovementComponent& enemyM, host::Vector2Int target) {
  const host::Vector2Int held = _reserved.FindIndex(
      [&enemyM](const host::Ref<EnemyMovementComponent>& reservation) { return IsHeldBy(reservation, enemyM); });
  // A negative x means the mover held no cell. Freeing the old cell before reserving also keeps a
  // move to the same cell right, as it ends up reserved.
  if (held.x >= 0) _reserved[held].Reset();
  // Replaces any reservation already on the target; testing whether it is free is left to the
  // caller.
  _reserved[target] = enemyM;
}

void PositioningController::RemoveReservedFor(EnemyMovementComponent& enemyM) {
  const host::Vector2Int size = _reserved.Size();
  // Visits the whole grid rather than stopping at the first match, since a mover may hold more
  // than one cell.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (IsHeldBy(_reserved(x, y), enemyM)) _reserved(x, y).Reset();
    }
  }
}

void PositioningController::SnapAllEnemiesOnGrid() {
  for (const host::Ref<EnemyEntityBase>& registered : _enemiesController->RegisteredEnemies) {
    EnemyEntityBase& enemy = *registered;
    const host::Vector2Int coord = GetClosestCoord(enemy.Transform().Position());
    enemy.Transform().SetPosition(_cellsPos[coord]);
    // If two enemies share a nearest cell, both are placed on it and the later one gets the
    // reservation; CheckEnemyGrids reports scenes laid out like that.
    _reserved[coord] = enemy.Mover();
  }
}
