#include "game/battle/EnemyLaneDefiner.h"

#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"

void EnemyLaneDefiner::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyLaneDefiner>("EnemyLaneDefiner")
      .Field("lanesCount", &EnemyLaneDefiner::lanesCount, host::content::Range(1, 100))
      .Field("cellsInLane", &EnemyLaneDefiner::cellsInLane, host::content::Range(1, 100))
      .Field("halfWidth", &EnemyLaneDefiner::halfWidth, host::content::Min(0))
      .Field("separation", &EnemyLaneDefiner::separation, host::content::Min(0));
}

host::Vector3 EnemyLaneDefiner::CellCentre(int x, int y) const {
  const host::Transform& frame = Transform();
  const host::Vector3 right = frame.Right();
  const float step = cellsInLane >= 2 ? (halfWidth + halfWidth) / static_cast<float>(cellsInLane - 1) : 0.0f;
  return frame.Forward() * (separation * static_cast<float>(y)) +
         ((frame.Position() - right * halfWidth) + right * (step * static_cast<float>(x)));
}
