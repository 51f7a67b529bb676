#pragma once

#include "game/health/HealthSystem.h"
#include "game/health/HitZone.h"
#include "game/health/IHealthDirecting.h"
#include "game/health/IHitZoneDefaultContaining.h"
#include "game/player/ShooterBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

// A fighting unit: its health, its default hit zone for area effects, its thrower, and the stun
// notifications its derived units raise.
class UnitBase : public host::Component, public IHealthDirecting, public IHitZoneDefaultContaining {
 public:
  HealthSystemLogic::HealthSystem* Health() override { return health.Get(); }
  void SetHealth(HealthSystemLogic::HealthSystem* value) { health = value; }
  ShooterBase* Shooter() const { return shooter.Get(); }
  void SetShooter(ShooterBase* value) { shooter = value; }
  HitZone* DefaultHitZone() override { return defaultHitZone.Get(); }
  virtual void SetDefaultHitZone(HitZone* zone) { defaultHitZone = zone; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnStunTaken;
  host::Event<> OnStunEnd;
  // Reserved: nothing raises them until freezing is designed.
  host::Event<> OnFreezeTaken;
  host::Event<> OnFreezeEnd;

 protected:
  host::Ref<HealthSystemLogic::HealthSystem> health;
  host::Ref<ShooterBase> shooter;
  host::Ref<HitZone> defaultHitZone;
};
