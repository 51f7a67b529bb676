#pragma once

#include <array>
#include <optional>

namespace host {

class Engine;

enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact };

const char* HapticPatternName(HapticPattern pattern);

// The device's vibration patterns. On the desktop nothing vibrates: what would have been played is
// counted (tests read it) and logged at debug level.
class Haptics {
 public:
  explicit Haptics(Engine& engine) : engine_(engine) {}

  // The library's global switch: while off, nothing plays.
  void SetActive(bool active) { active_ = active; }
  bool IsActive() const { return active_; }
  void Play(HapticPattern pattern);

  int PlayedCount(HapticPattern pattern) const { return counts_[static_cast<std::size_t>(pattern)]; }
  std::optional<HapticPattern> LastPlayed() const { return last_; }

 private:
  Engine& engine_;
  bool active_ = true;
  std::array<int, 3> counts_{};
  std::optional<HapticPattern> last_;
};

}  // namespace host
