#pragma once

#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"

namespace host::content {
class TypeRegistry;
}

// On death, waits, blinks its model off and on, then despawns its object with the model visible,
// so that a reused object starts visible.
class BlinkDeactivateOnDeath : public host::Component {
 public:
  void HealthSystem_OnDied(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<HealthSystemLogic::HealthSystem> healthSystem;
  host::Ref<host::GameObject> model;
  float waitStartDespawn = 1.0f;
  float blinkDuration = 0.1f;
  int blinkCount = 3;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Routine Blink();
};
