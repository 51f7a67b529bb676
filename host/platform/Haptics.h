#pragma once

#include <array>
#include <optional>

namespace host {

class Engine;

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact };

const char* HapticPatternName(HapticPattern pattern);

// What plays a pattern on the hardware: a game controller's rumble, a phone's vibrator.
class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  // False when there is nothing to play it on just now (a controller unplugged).
  virtual bool Play(HapticPattern pattern) = 0;
};

// The device's vibration patterns. Every pattern played is counted (tests read it) and goes to the
// hardware's device; when there is none, or it has nothing to play on, it is logged at debug level.
class Haptics {
 public:
  explicit Haptics(Engine& engine) : engine_(engine) {}

  // The library's global switch: while off, nothing plays.
  void SetActive(bool active) { active_ = active; }
  bool IsActive() const { return active_; }
  void Play(HapticPattern pattern);
  // None takes the hardware away; the device must outlive its use here.
  void SetDevice(HapticsDevice* device) { device_ = device; }

  int PlayedCount(HapticPattern pattern) const { return counts_[static_cast<std::size_t>(pattern)]; }
  std::optional<HapticPattern> LastPlayed() const { return last_; }

 private:
  Engine& engine_;
  HapticsDevice* device_ = nullptr;
  bool active_ = true;
  std::array<int, 3> counts_{};
  std::optional<HapticPattern> last_;
};

}  // namespace host
