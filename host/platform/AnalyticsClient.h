#pragma once

#include <filesystem>
#include <string_view>

namespace host {

class Engine;

enum class ProgressionStatus { Start, Complete, Fail };

// "start", "complete" or "fail".
const char* ProgressionStatusName(ProgressionStatus status);

// The analytics service's client. On the desktop a progression event is logged and appended as
// one JSON line, {"status":"start","name":"Level001"}, to the events file; a write that fails is
// logged as an error and the game goes on.
class AnalyticsClient {
 public:
  explicit AnalyticsClient(Engine& engine) : engine_(engine) {}

  // Says where the events go. Events sent before it are written all the same: the desktop client
  // needs no connection.
  void Initialize();
  bool IsInitialized() const { return initialized_; }

  void SendProgressionEvent(ProgressionStatus status, std::string_view progressionName);

  // analytics/events.jsonl in the persistent data folder.
  std::filesystem::path EventsFile() const;

 private:
  Engine& engine_;
  bool initialized_ = false;
};

}  // namespace host
