#pragma once

#include "game/health/HealthAffectInfo.h"
#include "game/health/UnitHeads.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

class EnemiesController;
class EnemyEntityBase;
class EndGameController;
class PlayerEntity;

namespace host::content {
class TypeRegistry;
}

// What a level sounds like: the player's throws, a hit on a body or a head, an enemy's death, the
// player hurt, a unit stunned, explosions, and the level won or lost.
class BattleSounds : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void ListenToEnemies();
  void StopListening(EnemyEntityBase& enemy);
  void Player_OnThrown();
  void Player_OnDamaged(HealthAffectInfo& info);
  void Enemy_OnDamaged(HealthAffectInfo& info);
  void Enemy_OnDied(HealthAffectInfo& info);
  void Unit_OnStunned();
  void Explosion_OnExploded(host::Vector3 point);
  void Level_OnWin();
  void Level_OnDefeat();

  host::Ref<PlayerEntity> player;
  host::Ref<EnemiesController> roster;
  host::Ref<EndGameController> outcome;
  UnitHeads heads;
};
