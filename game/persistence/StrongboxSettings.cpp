#include "game/persistence/StrongboxSettings.h"

#include "host/Engine.h"
#include "host/platform/PersistentData.h"

namespace Tallowick::Strongbox {

std::filesystem::path StrongboxSettings::SavesFullDirectory() const {
  return host::Engine::Current().Service<host::PersistentData>().Path() / _savesRelativeDirectory;
}

std::filesystem::path StrongboxSettings::SavePath() const { return SavesFullDirectory() / (_saveName + ".json"); }

const StrongboxSettings& StrongboxSettings::DefaultSettings() {
  static const StrongboxSettings defaults;
  return defaults;
}

}  // namespace Tallowick::Strongbox
