/*
 * Keeps one health value and tells listeners about its changes through events. Values are written
 * before the matching event is raised, so a handler already reads the new state. A killing hit
 * reports in the order OnDamaged, OnDied, OnHealthChanged. Healing is refused while the death flag
 * is set; ResetHealth, which Revive and OnStart also go through, clears it.
 */
#include "game/health/HealthSystem.h"

#include <algorithm>

#include "game/health/HitZone.h"
#include "host/Engine.h"
#include "host/math/Mathf.h"
#include "host/tween/TweenManager.h"

void HealthAffectInfo::SetTargetHealthSystem(HealthSystemLogic::HealthSystem* target) { target_ = target; }

void HealthAffectInfo::SetAffectZone(HitZone* zone) { zone_ = zone; }

namespace HealthSystemLogic {

void HealthSystem::OnStart() {
  ResetHealth();
  OnInited.Raise();
}

void HealthSystem::OnDisable() {
  if (invulnerabilityTimer.IsActive()) invulnerabilityTimer.Complete();
}

void HealthSystem::SetMaxHealth(float maxHealth, bool resetHealth) {
  maxHealth_ = maxHealth;
  // A reset also ends death, since ResetHealth clears the flag as well as refilling.
  if (resetHealth) ResetHealth();
  OnMaxHealthChanged.Raise();
}

void HealthSystem::ForcedSetHealth(float health, bool clampHealth) {
  currentHealth_ = clampHealth ? std::clamp(health, 0.0f, maxHealth_) : health;
  OnHealthChanged.Raise();
}

void HealthSystem::TakeDamage(float simpleDamage) {
  HealthAffectInfo damageInfo(simpleDamage);
  TakeDamage(damageInfo);
}

void HealthSystem::TakeDamage(HealthAffectInfo& damageInfo) {
  if (!CanBeDamaged) return;
  damageInfo.SetTargetHealthSystem(this);
  // The floor at zero absorbs overkill: 30 damage on 20 health leaves 0, not -10.
  currentHealth_ = std::max(currentHealth_ - damageInfo.Amount(), 0.0f);
  OnDamaged.Raise(damageInfo);
  // The flag keeps death to once per life; later hits on a dead system still raise OnDamaged.
  if (host::Mathf::Approximately(currentHealth_, 0.0f) && !isDead_) Die(damageInfo);
  OnHealthChanged.Raise();
}

void HealthSystem::TakeHeal(HealthAffectInfo& healInfo) {
  if (isDead_) return;
  healInfo.SetTargetHealthSystem(this);
  currentHealth_ = std::clamp(currentHealth_ + healInfo.Amount(), 0.0f, maxHealth_);
  OnHealed.Raise(healInfo);
  OnHealthChanged.Raise();
}

void HealthSystem::Revive() {
  ResetHealth();
  OnRevived.Raise();
}

void HealthSystem::ResetHealth() {
  isDead_ = false;
  currentHealth_ = maxHealth_;
  OnHealthChanged.Raise();
}

void HealthSystem::MakeInvulnerable(float time) {
  if (time <= 0.0f) return;
  // A new lock replaces the running one: asking for 1 second while 3 remain leaves 1. Without the
  // kill, the older callback would still be pending.
  invulnerabilityTimer.Kill();
  CanBeDamaged = false;
  invulnerabilityTimer =
      Engine().Service<host::tween::TweenManager>().NewSequence().SetTarget(this).AppendInterval(time).AppendCallback(
          [this] {
            CanBeDamaged = true;
            invulnerabilityTimer = {};
          });
}

void HealthSystem::TakeMassiveDamage() { TakeDamage(maxHealth_); }

void HealthSystem::Die(HealthAffectInfo& damageInfo) {
  isDead_ = true;
  OnDied.Raise(damageInfo);
}

}  // namespace HealthSystemLogic
