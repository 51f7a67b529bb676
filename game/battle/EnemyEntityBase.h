#pragma once

#include "game/battle/EnemyMovementComponent.h"
#include "game/player/UnitBase.h"
#include "host/core/Ref.h"

// An enemy unit. So far only what the grid needs: the mover that holds its cell.
class EnemyEntityBase : public UnitBase {
 public:
  EnemyMovementComponent* Mover() const { return mover.Get(); }

 protected:
  host::Ref<EnemyMovementComponent> mover;
};
