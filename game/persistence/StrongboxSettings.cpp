/*
 * Registers the save settings and their related asset and record types with the content registry,
 * and works out where the save file lies. Both paths are rebuilt on every call from the current
 * fields, so a name or directory set later takes effect at the next call.
 */
#include "game/persistence/StrongboxSettings.h"

#include "game/persistence/StrongboxEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/platform/PersistentData.h"

namespace Tallowick::Strongbox {

void StrongboxSettings::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<ScriptableSaveDataBase>("Tallowick::Strongbox::ScriptableSaveDataBase");
  registry.Asset<ScriptableSaveData>("Tallowick::Strongbox::ScriptableSaveData").Base<ScriptableSaveDataBase>();
  registry.Record<ProfileOverride>("Tallowick::Strongbox::ProfileOverride")
      .Field("Name", &ProfileOverride::Name)
      .Field("Profile", &ProfileOverride::Profile);
  registry.Asset<StrongboxSettings>("Tallowick::Strongbox::StrongboxSettings")
      .Field("_saveName", &StrongboxSettings::_saveName)
      .Field("_profilePrefix", &StrongboxSettings::_profilePrefix)
      .Field("_defaultProfileName", &StrongboxSettings::_defaultProfileName)
      .Field("_savesRelativeDirectory", &StrongboxSettings::_savesRelativeDirectory)
      .Field("_saveOverride", &StrongboxSettings::_saveOverride)
      .Field("_profileOverrides", &StrongboxSettings::_profileOverrides)
      .Field("_encryptInDevBuilds", &StrongboxSettings::_encryptInDevBuilds)
      .Field("_encryptInRelease", &StrongboxSettings::_encryptInRelease)
      .Field("_encryptionKey", &StrongboxSettings::_encryptionKey);
}

// The setting has to stay relative: joining an absolute path with this operator would replace the
// persistent data path instead of extending it.
std::filesystem::path StrongboxSettings::SavesFullDirectory() const {
  return host::Engine::Current().Service<host::PersistentData>().Path() / _savesRelativeDirectory;
}

// With the default fields this ends in Prog/SData.json below the persistent data path.
std::filesystem::path StrongboxSettings::SavePath() const { return SavesFullDirectory() / (_saveName + ".json"); }

const StrongboxSettings& StrongboxSettings::DefaultSettings() {
  // Built on the first call and shared by reference afterwards.
  static const StrongboxSettings defaults;
  return defaults;
}

}  // namespace Tallowick::Strongbox
