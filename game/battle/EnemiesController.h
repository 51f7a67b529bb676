#pragma once

#include <utility>
#include <vector>

#include "game/battle/EnemyEntityBase.h"
#include "game/battle/ILevelEnemySettingsSource.h"
#include "game/battle/LevelEnemySettings.h"
#include "game/flow/services/IEndGameController.h"
#include "game/health/HealthAffectInfo.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

class PlayerEntity;

// The roster of a level's enemies: registers those present, starts and stops them, credits their
// deaths and declares the win when the last one dies. It also holds the level's enemy settings.

class EnemiesController : public host::Component {
 public:
  const LevelEnemySettings& EnemySettings() const { return enemySettings; }
  void SetEnemySettings(LevelEnemySettings value) { enemySettings = std::move(value); }

  void Init();
  void RegisterEnemy(EnemyEntityBase& enemy);
  void UnregisterEnemy(EnemyEntityBase& enemy);
  void KillCredit(EnemyEntityBase& enemy);
  void RegisterAllPresent();
  void ActivateAllEnemies();
  void StopAllEnemies();

  static void RegisterType(host::content::TypeRegistry& registry);

  std::vector<host::Ref<EnemyEntityBase>> RegisteredEnemies;
  host::Event<> OnEnemiesRegistered;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnStart() override;

 private:
  void Player_OnDied(HealthAffectInfo& info);
  // An enemy destroyed without dying is no longer one to beat, stop or start.
  void DropDestroyedEnemies();
  template <class Visit>
  void ForEachRegistered(Visit visit);

  host::Ref<IEndGameController> endGameController;
  host::Ref<ILevelEnemySettingsSource> levelManager;
  host::Ref<PlayerEntity> player;
  bool isAutoActivatesEnemies = true;
  LevelEnemySettings enemySettings;
};
