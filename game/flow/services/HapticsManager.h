#pragma once

#include "host/core/Ref.h"
#include "host/platform/Haptics.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Short vibration patterns for gameplay, gated by the player's saved vibration switch. The calls
// are static; the component in the scene only loads the saved switch on creation.
class HapticsManager : public host::Component {
 public:
  static void SetHapticsEnabled(bool state);
  static void PlayMinorHaptic();
  static void PlayVibration(host::HapticPattern type);
  static bool IsHapticsAllowed();

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }
};
