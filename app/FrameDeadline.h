#pragma once

#include <algorithm>
#include <chrono>

// The start times of paced frames: one every budget on a fixed grid, so that the average rate is
// exact and a frame that ran long is made up by the next ones. More than a few frames behind (a
// stall, a window being dragged) the grid starts again from now instead of rushing through them.
class FrameDeadline {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kMostFramesToCatchUp = 2;

  FrameDeadline(Clock::duration budget, Clock::time_point start) : budget_(budget), next_(start + budget) {}

  // When the next frame starts, asked at `now` as a frame ends: never before `now`.
  Clock::time_point NextStart(Clock::time_point now) {
    if (now - next_ > kMostFramesToCatchUp * budget_) next_ = now;
    const Clock::time_point start = std::max(next_, now);
    next_ += budget_;
    return start;
  }

 private:
  Clock::duration budget_;
  Clock::time_point next_;
};
