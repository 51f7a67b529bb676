#pragma once

#include "game/battle/EnemyLaneDefiner.h"
#include "game/player/ShooterBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"

namespace host::content {
class TypeRegistry;
}

// The player's thrower: holding charges a power towards the enemy lane count, releasing throws
// straight ahead to the lane the power selects. A kind change asked for during a charge waits
// for the end of that throw.
class PlayerShooter : public ShooterBase {
 public:
  float AccumulatedPower() const { return accumulatedPower; }
  // Plays a minor haptic each time the whole part changes to a new non-zero value.
  void SetAccumulatedPower(float value);
  int MaxPower() const { return maxPower; }
  float ChargeRate() const { return chargeRate; }
  void SetMaxPower(int value);
  bool IsCharging() const { return isCharging; }
  void SetIsCharging(bool value);

  void Init();
  void StartAttack();
  void Shoot() { Shoot(accumulatedPower); }
  void Shoot(float power);
  // The enemy lane a throw with this power goes to: −1 short of the nearest lane, at most the last.
  int RowFor(float power) const;
  // Where a throw with this power is aimed: straight ahead of the hand, at the depth of its row.
  host::Vector3 TargetFor(float power) const;
  void StopCharging();
  void Interrupt() override;
  void ChangeProjectile(const ProjectilePoolData* projData) override;
  void UpdateProjectileData();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<int> OnMaxPowerChanged;
  host::Event<float> OnCurrentPowerChanged;
  host::Event<> OnChargeBegun;
  host::Event<> OnWindupEnd;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override { Init(); }
  void OnUpdate() override;
  void OnDisable() override { shootingSeq.Kill(); }

 private:
  void StartCooldown();

  host::Ref<EnemyLaneDefiner> enemyLane;
  float chargeRate = 2.0f;
  bool isReversabe = false;
  float innerCooldown = 0.3f;
  float accumulatedPower = 0.0f;
  int maxPower = 0;
  bool isReverse = false;
  bool isCharging = false;
  float _innerCD = 0.0f;
  // Whom the pending wind-up end reaches: the subscribers of the latest start, kept here so that
  // a start allocates nothing.
  host::EventSnapshot<> windupListeners_;
};
