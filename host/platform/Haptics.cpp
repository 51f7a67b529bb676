/*
 * Passes each requested vibration pattern to the attached device and falls back to a debug log
 * line when that plays nothing.
 */
#include "host/platform/Haptics.h"

#include <string>

#include "host/Engine.h"

namespace host {

const char* HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact:
      return "light impact";
    case HapticPattern::MediumImpact:
      return "medium impact";
    case HapticPattern::HeavyImpact:
      return "heavy impact";
  }
  return "unknown";
}

void Haptics::Play(HapticPattern pattern) {
  if (!active_) return;
  // Counted before the device is tried, so a pattern that only reaches the log counts too.
  ++counts_[static_cast<std::size_t>(pattern)];
  last_ = pattern;
  if (device_ != nullptr && device_->Play(pattern)) return;
  if (engine_.Log().Enabled(LogLevel::Debug))
    engine_.Log().Debug(std::string("Haptic pattern: ") + HapticPatternName(pattern));
}

}  // namespace host
