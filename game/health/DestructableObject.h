/*
 * Lets a prop be handled through the same interfaces as a unit: it only stores a health and a
 * default hit zone and hands them out, which is how the health bar code can give a prop a bar.
 */
#pragma once

#include "game/health/HitZone.h"
#include "game/health/IHealthDirecting.h"
#include "game/health/IHitZoneDefaultContaining.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

// A destructible prop.
class DestructableObject : public host::Component, public IHealthDirecting, public IHitZoneDefaultContaining {
 public:
  HealthSystemLogic::HealthSystem* Health() override { return health.Get(); }
  HitZone* DefaultHitZone() override { return defaultHitZone.Get(); }
  virtual void SetDefaultHitZone(HitZone* zone) { defaultHitZone = zone; }

  // Either ref may be empty, in which case its accessor returns null.
  host::Ref<HealthSystemLogic::HealthSystem> health;
  host::Ref<HitZone> defaultHitZone;
};

// A marker with no behaviour.
class DurableObject : public host::Component {};
