#pragma once

#include "game/health/HealthSystem.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

// The part of a unit or prop that projectiles strike: scales damage for its health system and
// reports stuns, freezes and knockbacks to whoever listens.
class HitZone : public host::Component {
 public:
  void TakeHit();
  void TakeStun(float duration);
  void TakeFreeze(float duration);
  void TakeKnockback(float power);
  // Damage struck at the zone's own position.
  void TakeDamage(float dmg);
  // Damage struck at `point`, which the health's listeners receive along with this zone.
  void TakeDamage(float dmg, host::Vector3 point);
  // Damage spread over `duration` seconds at the end of each frame; not scaled by the multiplier.
  void TakeDOT(float dps, float duration);

  float incomingDmgMultiplier = 1.0f;
  host::Ref<HealthSystemLogic::HealthSystem> healthSystem;

  host::Event<> OnHitTaken;
  host::Event<float> OnStunTaken;
  host::Event<float> OnFreezeTaken;
  host::Event<float> OnKnockbackTaken;
  host::Event<float> OnWeakenTaken;

 protected:
  // A zone whose file names no health takes that of the nearest owner of one above it.
  void OnCreate() override;

 private:
  host::Routine DamageOverTime(float dps, float duration);
};
