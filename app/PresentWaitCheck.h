#pragma once

#include <chrono>

// Tells from the times frames end whether showing a frame waits for the display. Some drivers
// take a swap interval of 1 and still return at once (Xvfb does): frames coming at more than
// twice the refresh rate show it, and from then on the frames need pacing of their own.
class PresentWaitCheck {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kSampleFrames = 30;

  // `swapIntervalSet`: the driver says it waits for the display.
  PresentWaitCheck(bool swapIntervalSet, Clock::duration refresh) : waits_(swapIntervalSet), refresh_(refresh) {}

  bool Waits() const { return waits_; }

  void FrameEnded(Clock::time_point now) {
    if (!waits_) return;
    if (sampleFrames_ == kSampleFrames) {
      waits_ = 2 * (now - sampleStart_) >= kSampleFrames * refresh_;
      sampleFrames_ = 0;
    }
    if (sampleFrames_ == 0) sampleStart_ = now;
    ++sampleFrames_;
  }

 private:
  bool waits_;
  Clock::duration refresh_;
  Clock::time_point sampleStart_;
  int sampleFrames_ = 0;  // frames ended since the sample started
};
