#pragma once

#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"

namespace host::content {
class TypeRegistry;
}

// On death, tips the unit's model over backwards while it sinks into the ground, then removes
// the unit, so that a player sees the kill land instead of a unit vanishing in one frame.
class FallOverOnDeath : public host::Component {
 public:
  void HealthSystem_OnDied(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

  // By default the first health system on this object or below.
  host::Ref<HealthSystemLogic::HealthSystem> healthSystem;
  // By default this object.
  host::Ref<host::Transform> model;
  float fallAngle = 80.0f;
  float fallDuration = 0.5f;
  float sinkDepth = 0.4f;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }
};
