/*
 * Declares the state of one health owner and two ways to change it: bare setters that only write a
 * field, and operations that also raise events. The component answers IHealthDirecting with
 * itself, so code that asks an owner for its health can be given the health directly.
 */
#pragma once

#include "game/health/HealthAffectInfo.h"
#include "game/health/IHealthDirecting.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace HealthSystemLogic {

// The health of one destructible thing: damage, healing, a damage lock, and death reported once
// per life.
class HealthSystem : public host::Component, public IHealthDirecting {
 public:
  float CurrentHealth() const { return currentHealth_; }
  // Neither bounds the value nor raises an event; ForcedSetHealth is the way to write a value that
  // listeners must hear of.
  void SetCurrentHealth(float value) { currentHealth_ = value; }
  float MaxHealth() const { return maxHealth_; }
  void SetMaxHealth(float value) { maxHealth_ = value; }
  bool IsDead() const { return isDead_; }
  void SetIsDead(bool value) { isDead_ = value; }
  // Not clamped, so 150 of 100 gives 1.5; the maximum must not be zero.
  float NormalizedHealthValue() const { return currentHealth_ / maxHealth_; }
  HealthSystem* Health() override { return this; }

  void SetMaxHealth(float maxHealth, bool resetHealth);
  void ForcedSetHealth(float health, bool clampHealth);
  void TakeDamage(float simpleDamage);
  void TakeDamage(HealthAffectInfo& damageInfo);
  void TakeHeal(HealthAffectInfo& healInfo);
  void Revive();
  void ResetHealth();
  void MakeInvulnerable(float time);
  void TakeMassiveDamage();
  virtual void Die(HealthAffectInfo& damageInfo);

  bool CanBeDamaged = true;

  host::Event<> OnHealthChanged;
  host::Event<> OnMaxHealthChanged;
  host::Event<HealthAffectInfo&> OnDamaged;
  host::Event<HealthAffectInfo&> OnHealed;
  host::Event<HealthAffectInfo&> OnDied;
  host::Event<> OnRevived;
  host::Event<> OnInited;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  friend struct HealthSystemFields;

  float currentHealth_ = 0.0f;
  float maxHealth_ = 1.0f;
  bool isDead_ = false;
  // Kept so that a new lock or disabling the component can end the running one.
  host::tween::Sequence invulnerabilityTimer;
};

}  // namespace HealthSystemLogic
