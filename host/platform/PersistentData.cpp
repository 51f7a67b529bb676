/*
 * Picks the default data folder from the environment when constructed; SetPath can replace it
 * later.
 */
#include "host/platform/PersistentData.h"

#include <cstdlib>

namespace host {

PersistentData::PersistentData(Engine&) : path_(DefaultPath()) {}

std::filesystem::path PersistentData::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts; an unset, empty or relative value falls through to HOME.
  if (dataHome != nullptr && *dataHome == '/') return std::filesystem::path(dataHome) / "lanethrow";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return std::filesystem::path(home) / ".local" / "share" / "lanethrow";
  return std::filesystem::current_path() / "lanethrow-data";
}

}  // namespace host
