/*
 * Gathers the registration of the battle's component types into one call. Most types describe
 * themselves in their own RegisterType, so a new field is added there and not here; a new type
 * needs a line in this list.
 */
#include "game/battle/BattleTypes.h"

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyAnimationController.h"
#include "game/battle/EnemyGridCheck.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/battle/EnemyLaneDefiner.h"
#include "game/battle/EnemyMovementComponent.h"
#include "game/battle/EnemyShooterComponent.h"
#include "game/battle/FallDieEffect.h"
#include "game/battle/PositioningController.h"
#include "game/battle/StunEffect.h"
#include "host/content/TypeBuilder.h"

void RegisterBattleTypes(host::content::TypeRegistry& registry) {
  EnemyLaneDefiner::RegisterType(registry);
  // Registered by name alone, with no fields or base.
  registry.Component<PositioningController>("PositioningController");
  EnemiesController::RegisterType(registry);
  EnemyEntityBase::RegisterType(registry);
  EnemyMovementComponent::RegisterType(registry);
  EnemyShooterComponent::RegisterType(registry);
  EnemyAnimationController::RegisterType(registry);
  FallDieEffect::RegisterType(registry);
  StunEffect::RegisterType(registry);
  // Handed over as a function pointer; the check is not run here.
  registry.AddProjectCheck(&CheckEnemyGrids);
}
