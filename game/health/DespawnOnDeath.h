#pragma once

#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "game/health/IHealthDirecting.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Despawns its object inside the call that kills its health.
class DespawnOnDeath : public host::Component, public IHealthDirecting {
 public:
  HealthSystemLogic::HealthSystem* Health() override { return healthSystem.Get(); }
  void HealthSystem_OnDied(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<HealthSystemLogic::HealthSystem> healthSystem;

 protected:
  // A file that names no health gets the first one on this object or below it.
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }
};
