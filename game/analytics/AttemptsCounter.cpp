#include "game/analytics/AttemptsCounter.h"

#include <limits>

#include "host/Engine.h"

namespace AnalyticsInitializer {

namespace {
struct AttemptsState {
  explicit AttemptsState(host::Engine&) {}
  int AttemptsCount = 1;
};

AttemptsState& Attempts() { return host::Engine::Current().Service<AttemptsState>(); }
}  // namespace

int AttemptsCounter::AttemptsCount() { return Attempts().AttemptsCount; }

void AttemptsCounter::SetAttemptsCount(int value) { Attempts().AttemptsCount = value; }

void AttemptsCounter::IncreaseCount() {
  int& count = Attempts().AttemptsCount;
  if (count < std::numeric_limits<int>::max()) ++count;
}

void AttemptsCounter::ResetCount() { Attempts().AttemptsCount = 1; }

}  // namespace AnalyticsInitializer
