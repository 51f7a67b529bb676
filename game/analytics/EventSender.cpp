/*
 * Turns level progress into progression events for the analytics client, writing a log line ahead
 * of each. One flag marks a start as open: a start sets it, a completion or failure clears it
 * through a shared helper, and a restart leaves it as it was. The attempt count is read while the
 * log line is built, so the place of each counter call decides which number that line shows.
 */
#include "game/analytics/EventSender.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

#include "game/analytics/AttemptsCounter.h"
#include "host/Engine.h"
#include "host/platform/AnalyticsClient.h"

namespace AnalyticsInitializer::Events {

namespace {
struct EventSenderState {
  explicit EventSenderState(host::Engine&) {}
  bool LevelStartedEventSended = false;
};

EventSenderState& State() { return host::Engine::Current().Service<EventSenderState>(); }

// Logs the report of `verb` (STARTED, COMPLETED...) with the current attempt count.
void LogReport(const std::string& progressionName, const char* verb) {
  host::Engine::Current().Log().Info(fmt::format("<color=#2AEC3A>Analytics:</color> Sending {} {}. Attempts count:{}.",
                                                 progressionName, verb, AttemptsCounter::AttemptsCount()));
}

void Send(host::ProgressionStatus status, const std::string& progressionName) {
  host::Engine::Current().Service<host::AnalyticsClient>().SendProgressionEvent(status, progressionName);
}

// The end of a level: logged, the open start closed, and the event sent.
void SendLevelEnd(int levelNumber, std::string_view levelName, const char* verb, host::ProgressionStatus status) {
  const std::string progressionName = EventSender::GetLevelName(levelName, levelNumber);
  LogReport(progressionName, verb);
  // Cleared without asking whether a start was open: an end is reported either way, and the next
  // start gets through.
  State().LevelStartedEventSended = false;
  Send(status, progressionName);
}
}  // namespace

bool EventSender::LevelStartedEventSended() { return State().LevelStartedEventSended; }

void EventSender::SetLevelStartedEventSended(bool value) { State().LevelStartedEventSended = value; }

void EventSender::SendLevelStartedEvent(int levelNumber, std::string_view levelName) {
  // Tested before the log line, so a swallowed start leaves no trace there either.
  if (State().LevelStartedEventSended) return;
  const std::string progressionName = GetLevelName(levelName, levelNumber);
  LogReport(progressionName, "STARTED");
  State().LevelStartedEventSended = true;
  Send(host::ProgressionStatus::Start, progressionName);
}

void EventSender::SendLevelCompletedEvent(int levelNumber, std::string_view levelName) {
  SendLevelEnd(levelNumber, levelName, "COMPLETED", host::ProgressionStatus::Complete);
  // Comes after the report, so the completion is still logged with the attempts made up to it.
  AttemptsCounter::ResetCount();
}

void EventSender::SendLevelFailedEvent(int levelNumber, std::string_view levelName) {
  SendLevelEnd(levelNumber, levelName, "FAILED", host::ProgressionStatus::Fail);
  // Comes after the report, so the failure shows the count from before this increase and the next
  // report shows the new one.
  AttemptsCounter::IncreaseCount();
}

void EventSender::SendLevelRestartedEvent(int levelNumber, std::string_view levelName) {
  // Unlike a failure, a restart is counted first, so its own line already includes it.
  AttemptsCounter::IncreaseCount();
  LogReport(GetLevelName(levelName, levelNumber), "RESTARTED");
}

std::string EventSender::GetLevelName(std::string_view name, int levelNumber) {
  if (!name.empty()) return std::string(name);
  // The sign stands before the padded digits, as in Level-007.
  const std::int64_t number = levelNumber;
  // The 64-bit copy lets std::abs take the lowest int, whose magnitude does not fit in an int. The
  // padding is a minimum: 12 gives Level012, and 1234 gives Level1234.
  return fmt::format("Level{}{:03}", number < 0 ? "-" : "", std::abs(number));
}

}  // namespace AnalyticsInitializer::Events
