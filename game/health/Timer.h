#pragma once

// A countdown in seconds.
class Timer {
 public:
  explicit Timer(float seconds) : time(seconds) {}

  // True once the time has run out; a timer already out says so without counting.
  bool Tick(float tick) {
    if (time <= 0.0f) return true;
    time -= tick;
    return time <= 0.0f;
  }

  float time;
};
