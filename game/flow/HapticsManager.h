#pragma once

#include "host/core/Ref.h"
#include "host/platform/Haptics.h"
#include "host/scene/Component.h"

// Short vibration patterns for gameplay, gated by the player's saved vibration switch. The calls
// are static; the component in the scene only loads the saved switch on creation.
class HapticsManager : public host::Component {
 public:
  static void SetHapticsEnabled(bool state);
  static void PlayMinorHaptic();
  static void PlayVibration(host::HapticPattern type);
  static bool IsHapticsAllowed();

 protected:
  void OnCreate() override;
};
