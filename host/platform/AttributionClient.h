#pragma once

#include <filesystem>
#include <string>

namespace host {

class Engine;

// The attribution service's client. On the desktop it records the first launch of the game, its
// time and the build's version, once: attribution/first-launch.json in the persistent data folder.
class AttributionClient {
 public:
  explicit AttributionClient(Engine& engine) : engine_(engine) {}

  // Writes the record unless there is one; a record that cannot be written is logged as an error
  // and the game goes on. `utcTime` is ISO 8601, e.g. "2026-12-25T12:00:00Z".
  void RecordLaunch(const std::string& utcTime);

  std::filesystem::path FirstLaunchFile() const;

 private:
  Engine& engine_;
};

// The social SDK's client: on the desktop there is no social network, so starting it only says so.
class SocialClient {
 public:
  explicit SocialClient(Engine& engine) : engine_(engine) {}

  void Initialize();
  bool IsInitialized() const { return initialized_; }

 private:
  Engine& engine_;
  bool initialized_ = false;
};

}  // namespace host
