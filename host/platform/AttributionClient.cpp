/*
 * Records the first launch in a file and starts a social client that only logs. The file's
 * existence is the whole state: once it is there, later launches write nothing.
 */
#include "host/platform/AttributionClient.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <system_error>

#include "host/Engine.h"
#include "host/platform/AtomicFile.h"
#include "host/platform/BuildFlags.h"
#include "host/platform/PersistentData.h"

namespace host {

std::filesystem::path AttributionClient::FirstLaunchFile() const {
  return engine_.Service<PersistentData>().Path() / "attribution" / "first-launch.json";
}

void AttributionClient::RecordLaunch(const std::string& utcTime) {
  const std::filesystem::path file = FirstLaunchFile();
  std::error_code error;
  // With an error code, exists does not throw; a failed check answers false, and the write is then
  // attempted.
  if (std::filesystem::exists(file, error)) return;
  nlohmann::ordered_json record;
  record["firstLaunch"] = utcTime;
  record["build"] = BuildFlags::kVersion;
  try {
    // The atomic write creates its temporary file beside the target but no folders, so the folder
    // must exist first.
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, record.dump() + "\n");
    engine_.Log().Info(fmt::format("Attribution: first launch recorded in {}.", file.string()));
  } catch (const std::exception& failure) {
    engine_.Log().Error(fmt::format("Attribution: the first launch was not written to {}: {}", file.string(),
                                    failure.what()));
  }
}

void SocialClient::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  engine_.Log().Info("Social SDK: started; this platform has no social network to sign in to.");
}

}  // namespace host
