/*
 * Registers the grid's fields with their allowed ranges and combines them with the transform into
 * a geometry value.
 */
#include "game/battle/EnemyLaneDefiner.h"

#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"

void EnemyLaneDefiner::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyLaneDefiner>("EnemyLaneDefiner")
      .Field("lanesCount", &EnemyLaneDefiner::lanesCount, host::content::Range(1, kMostLanesFramed))
      .Field("cellsInLane", &EnemyLaneDefiner::cellsInLane, host::content::Range(1, 400))
      .Field("halfWidth", &EnemyLaneDefiner::halfWidth, host::content::Min(0))
      .Field("separation", &EnemyLaneDefiner::separation, host::content::Min(0));
}

// Built anew on each call from the transform's present position and axes, so a result that is kept
// does not follow later moves of the definer.
EnemyGridGeometry EnemyLaneDefiner::Geometry() const {
  const host::Transform& frame = Transform();
  return {lanesCount, cellsInLane, halfWidth, separation, frame.Position(), frame.Right(), frame.Forward()};
}

host::Vector3 EnemyLaneDefiner::CellCentre(int x, int y) const { return Geometry().CellCentre(x, y); }
