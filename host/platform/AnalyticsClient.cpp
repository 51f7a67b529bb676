/*
 * Turns progression events into JSON lines, logs them and appends them to a file under the
 * persistent data folder. Initialising only announces that file, and sending does not depend on
 * it.
 */
#include "host/platform/AnalyticsClient.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "host/Engine.h"
#include "host/platform/LineFile.h"
#include "host/platform/PersistentData.h"

namespace host {

namespace {
// The ordered JSON type keeps status before name. An indent of -1 puts the object on one line, and
// line breaks inside a name are escaped, so an event cannot spill onto a second line.
std::string EventLine(ProgressionStatus status, std::string_view progressionName) {
  nlohmann::ordered_json event;
  event["status"] = ProgressionStatusName(status);
  event["name"] = progressionName;
  // A name that is not valid UTF-8 is written with replacement characters rather than lost.
  return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  // Reached only by a value outside the three enumerators.
  return "unknown";
}

std::filesystem::path AnalyticsClient::EventsFile() const {
  return engine_.Service<PersistentData>().Path() / "analytics" / "events.jsonl";
}

void AnalyticsClient::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  engine_.Log().Info(fmt::format("Analytics: progression events go to {}.", EventsFile().string()));
}

void AnalyticsClient::SendProgressionEvent(ProgressionStatus status, std::string_view progressionName) {
  const std::string line = EventLine(status, progressionName);
  // Logged before the append, so the log has the event even if the file does not.
  engine_.Log().Info("Analytics progression event: " + line);
  const std::filesystem::path file = EventsFile();
  try {
    AppendLine(file, line);
  } catch (const std::exception& error) {
    engine_.Log().Error(fmt::format("Analytics event not written to {}: {}", file.string(), error.what()));
  }
}

}  // namespace host
