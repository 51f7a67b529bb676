/*
 * Plays haptic patterns on a controller or a haptic device, opened on demand. Play asks Connect
 * for an open device each time, then sends it the pattern's strength and duration. At most one of
 * controller_ and haptic_ is set, and Disconnect closes whichever it is.
 */
#include "host/render/SdlRumble.h"

#include <SDL2/SDL.h>

namespace host::render {

namespace {

struct Rumble {
  float strength;  // 0..1
  Uint32 milliseconds;
};

Rumble RumbleOf(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact:
      return {0.3f, 25};
    case HapticPattern::MediumImpact:
      return {0.6f, 40};
    case HapticPattern::HeavyImpact:
      return {1.0f, 70};
  }
  // Reached only by a value outside the enum's named patterns, which gives zero strength for zero
  // time.
  return {0.0f, 0};
}

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

}  // namespace

SdlRumble::SdlRumble(Haptics& haptics) : haptics_(haptics) {
  started_ = SDL_InitSubSystem(kSubsystems) == 0;
  // Registered even when SDL did not start; Connect then fails and Play returns false.
  haptics_.SetDevice(this);
}

SdlRumble::~SdlRumble() {
  // Detached first, so that haptics_ no longer points here while the devices close; they in turn
  // close before their subsystems quit.
  haptics_.SetDevice(nullptr);
  Disconnect();
  if (started_) SDL_QuitSubSystem(kSubsystems);
}

bool SdlRumble::Play(HapticPattern pattern) {
  if (!Connect()) return false;
  const Rumble rumble = RumbleOf(pattern);
  if (controller_ != nullptr) {
    // Controllers take a 16-bit strength for each of the two motors: 0.3 becomes 19660 of 65535.
    // The haptic call below takes the 0..1 value as it is.
    const auto strength = static_cast<Uint16>(rumble.strength * 0xFFFF);
    return SDL_GameControllerRumble(controller_, strength, strength, rumble.milliseconds) == 0;
  }
  return SDL_HapticRumblePlay(haptic_, rumble.strength, rumble.milliseconds) == 0;
}

bool SdlRumble::Connect() {
  if (!started_) return false;
  if (controller_ != nullptr && SDL_GameControllerGetAttached(controller_) == SDL_TRUE) return true;
  if (haptic_ != nullptr) return true;
  // A controller still held at this point has been unplugged; its handle is closed before another
  // takes its place.
  Disconnect();
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index) != SDL_TRUE) continue;
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (controller != nullptr && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
      controller_ = controller;
      return true;
    }
    // A controller that cannot rumble is closed again, or its handle would leak.
    if (controller != nullptr) SDL_GameControllerClose(controller);
  }
  if (SDL_NumHaptics() > 0) {
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ != nullptr && SDL_HapticRumbleSupported(haptic_) == SDL_TRUE && SDL_HapticRumbleInit(haptic_) == 0) {
      return true;
    }
    // Also clears haptic_, so that the next call does not take a device that failed its setup for
    // a working one.
    Disconnect();
  }
  return false;
}

void SdlRumble::Disconnect() {
  if (controller_ != nullptr) SDL_GameControllerClose(controller_);
  if (haptic_ != nullptr) SDL_HapticClose(haptic_);
  controller_ = nullptr;
  haptic_ = nullptr;
}

}  // namespace host::render
