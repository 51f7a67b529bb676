/*
 * Passes strikes on one zone to listeners and to a health system. Hits, stuns, freezes and
 * knockbacks are only announced; direct damage is scaled and sent as a record naming this zone,
 * while damage over time runs as a routine.
 */
#include "game/health/HitZone.h"

#include <algorithm>

#include "game/health/IHealthDirecting.h"
#include "host/Engine.h"
#include "host/scene/Transform.h"

void HitZone::OnCreate() {
  if (healthSystem) return;
  if (auto* owner = GetComponentInParent<IHealthDirecting>(true)) healthSystem = owner->Health();
}

void HitZone::TakeHit() { OnHitTaken.Raise(); }

void HitZone::TakeStun(float duration) { OnStunTaken.Raise(duration); }

void HitZone::TakeFreeze(float duration) { OnFreezeTaken.Raise(duration); }

void HitZone::TakeKnockback(float power) { OnKnockbackTaken.Raise(power); }

void HitZone::TakeDamage(float dmg) { TakeDamage(dmg, Transform().Position()); }

void HitZone::TakeDamage(float dmg, host::Vector3 point) {
  // Zero or less makes the zone immune; otherwise a multiplier of 2 turns 15 damage into 30.
  if (incomingDmgMultiplier <= 0.0f) return;
  HealthAffectInfo info(incomingDmgMultiplier * dmg, point, false);
  info.SetAffectZone(this);
  healthSystem->TakeDamage(info);
}

void HitZone::TakeDOT(float dps, float duration) {
  if (incomingDmgMultiplier <= 0.0f) return;
  StartRoutine(DamageOverTime(dps, duration));
}

host::Routine HitZone::DamageOverTime(float dps, float duration) {
  float timeLeft = duration;
  while (timeLeft > 0.0f && healthSystem && !healthSystem->IsDead()) {
    co_await host::EndOfFrame{};
    // The last step is cut to the time left, so frame length does not alter the total: 10 per
    // second for 0.05 seconds at 0.02-second frames deals 0.2, 0.2 and 0.1.
    const float step = std::min(Engine().Time().DeltaTime(), timeLeft);
    healthSystem->TakeDamage(step * dps);
    timeLeft -= step;
  }
}
