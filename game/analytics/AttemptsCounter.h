#pragma once

namespace AnalyticsInitializer {

// Counts the tries of the current level, in memory only: every run starts again at 1.
class AttemptsCounter {
 public:
  AttemptsCounter() = delete;

  static int AttemptsCount();
  static void SetAttemptsCount(int value);
  // Stays at the largest count rather than overflowing.
  static void IncreaseCount();
  static void ResetCount();
};

}  // namespace AnalyticsInitializer
