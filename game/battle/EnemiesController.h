#pragma once

#include <utility>
#include <vector>

#include "game/battle/EnemyEntityBase.h"
#include "game/battle/LevelEnemySettings.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

// The roster of a level's enemies. So far only what the grid and the enemy shooters need: the
// registered enemies, the event that announces their registration and the level's enemy settings.
class EnemiesController : public host::Component {
 public:
  const LevelEnemySettings& EnemySettings() const { return enemySettings; }
  void SetEnemySettings(LevelEnemySettings value) { enemySettings = std::move(value); }

  std::vector<host::Ref<EnemyEntityBase>> RegisteredEnemies;
  host::Event<> OnEnemiesRegistered;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  LevelEnemySettings enemySettings;
};
