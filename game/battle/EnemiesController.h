#pragma once

#include <vector>

#include "game/battle/EnemyEntityBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

// The roster of a level's enemies. So far only what the grid needs: the registered enemies and
// the event that announces their registration.
class EnemiesController : public host::Component {
 public:
  std::vector<host::Ref<EnemyEntityBase>> RegisteredEnemies;
  host::Event<> OnEnemiesRegistered;

 protected:
  bool TakesFrameSteps() const override { return false; }
};
