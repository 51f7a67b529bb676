#pragma once

#include "host/platform/Haptics.h"

struct _SDL_GameController;
struct _SDL_Haptic;

namespace host::render {

// Plays the haptic patterns on the first rumble-capable game controller, else on SDL's first haptic
// device that rumbles (a phone's vibrator). A controller plugged in later is found on the next
// pattern. Plays for the engine's Haptics while it lives.
class SdlRumble final : public HapticsDevice {
 public:
  explicit SdlRumble(Haptics& haptics);
  ~SdlRumble() override;
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  bool Play(HapticPattern pattern) override;

 private:
  // True when something that rumbles is open.
  bool Connect();
  void Disconnect();

  Haptics& haptics_;
  bool started_ = false;
  _SDL_GameController* controller_ = nullptr;
  _SDL_Haptic* haptic_ = nullptr;
};

}  // namespace host::render
