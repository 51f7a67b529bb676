#include "game/battle/EnemyLaneDefiner.h"

#include "host/content/TypeBuilder.h"

void EnemyLaneDefiner::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyLaneDefiner>("EnemyLaneDefiner")
      .Field("lanesCount", &EnemyLaneDefiner::lanesCount, host::content::Min(1))
      .Field("cellsInLane", &EnemyLaneDefiner::cellsInLane, host::content::Min(1))
      .Field("halfWidth", &EnemyLaneDefiner::halfWidth, host::content::Min(0))
      .Field("separation", &EnemyLaneDefiner::separation, host::content::Min(0));
}
