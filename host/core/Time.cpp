/*
 * Turns each frame's real duration into an unscaled clock and a capped, scaled one.
 */
#include "host/core/Time.h"

#include <algorithm>

#include "host/core/Errors.h"

namespace host {

void Time::SetTimeScale(float scale) {
  // The negated test also refuses NaN.
  if (!(scale >= 0.0f)) throw ArgumentOutOfRangeException("value", "The time scale cannot be negative.");
  timeScale_ = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) throw ArgumentOutOfRangeException("value", "The maximum frame time must be positive.");
  maximumDeltaTime_ = seconds;
}

void Time::BeginFrame(float realSeconds) {
  const float real = std::max(realSeconds, 0.0f);
  unscaledDeltaTime_ = real;
  // Capped before scaling: 1 s at scale 2 with a 1/3 s cap gives 2/3 s.
  deltaTime_ = std::min(real, maximumDeltaTime_) * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

}  // namespace host
