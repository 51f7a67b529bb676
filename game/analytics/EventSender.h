#pragma once

#include <string>
#include <string_view>

namespace AnalyticsInitializer::Events {

// Reports level progress to the analytics service, logging every report with the attempt count.
// A second start while one is open is swallowed; a restart is logged and counted, never sent.
// `levelName` may be empty (a default string_view is none): the level number then names the level.
class EventSender {
 public:
  EventSender() = delete;

  static bool LevelStartedEventSended();
  static void SetLevelStartedEventSended(bool value);

  static void SendLevelStartedEvent(int levelNumber, std::string_view levelName);
  static void SendLevelCompletedEvent(int levelNumber, std::string_view levelName);
  static void SendLevelFailedEvent(int levelNumber, std::string_view levelName);
  static void SendLevelRestartedEvent(int levelNumber, std::string_view levelName);

  // `name` unchanged, or without one "Level" and the number with at least three digits.
  static std::string GetLevelName(std::string_view name, int levelNumber);
};

}  // namespace AnalyticsInitializer::Events
