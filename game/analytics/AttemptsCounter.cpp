/*
 * Keeps the attempt count in a service of the current engine, which each static method looks up
 * anew, so the count belongs to the engine and not to the process.
 */
#include "game/analytics/AttemptsCounter.h"

#include <limits>

#include "host/Engine.h"

namespace AnalyticsInitializer {

namespace {
struct AttemptsState {
  explicit AttemptsState(host::Engine&) {}
  // ResetCount writes the same 1; keep the two equal.
  int AttemptsCount = 1;
};

AttemptsState& State() { return host::Engine::Current().Service<AttemptsState>(); }
}  // namespace

int AttemptsCounter::AttemptsCount() { return State().AttemptsCount; }

void AttemptsCounter::SetAttemptsCount(int value) { State().AttemptsCount = value; }

void AttemptsCounter::IncreaseCount() {
  int& count = State().AttemptsCount;
  if (count < std::numeric_limits<int>::max()) ++count;
}

void AttemptsCounter::ResetCount() { State().AttemptsCount = 1; }

}  // namespace AnalyticsInitializer
