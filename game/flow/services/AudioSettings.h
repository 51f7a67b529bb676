#pragma once

#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// The player's sound switches: kept in the save, applied to the mixer when the start scene is made
// and at each change, and written at once.
class AudioSettings : public host::Component {
 public:
  bool IsSoundOn() const;
  int SoundVolumePercent() const;
  bool IsMusicOn() const;
  void SetSoundOn(bool on);
  // Held within 0..100.
  void SetSoundVolumePercent(int percent);
  void SetMusicOn(bool on);

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnCreate() override { Apply(); }
  bool TakesFrameSteps() const override { return false; }

 private:
  void Apply();
  void Changed();
};
