#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/persistence/ScriptableSaveData.h"
#include "host/content/Asset.h"

namespace host::content {
class TypeRegistry;
}

namespace Tallowick::Strongbox {

struct ProfileOverride {
  std::string Name;
  const ScriptableSaveDataBase* Profile = nullptr;
};

// Where the save files live and whether they are scrambled.
class StrongboxSettings : public host::Asset {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  const std::string& SaveName() const { return _saveName; }
  void SetSaveName(std::string name) { _saveName = std::move(name); }
  const std::string& ProfilePrefix() const { return _profilePrefix; }
  const std::string& DefaultProfileName() const { return _defaultProfileName; }
  const std::string& SavesRelativeDirectory() const { return _savesRelativeDirectory; }
  void SetSavesRelativeDirectory(std::string directory) { _savesRelativeDirectory = std::move(directory); }
  bool EncryptInDevBuilds() const { return _encryptInDevBuilds; }
  bool EncryptInRelease() const { return _encryptInRelease; }
  int EncryptionKey() const { return _encryptionKey; }
  const ScriptableSaveDataBase* SaveOverride() const { return _saveOverride; }
  const std::vector<ProfileOverride>& ProfileOverrides() const { return _profileOverrides; }

  std::filesystem::path SavesFullDirectory() const;
  std::filesystem::path SavePath() const;

  // The first override of this name whose asset holds records of type T.
  template <class T>
  bool TryGetProfileOverride(const std::string& name, const ScriptableSaveDataGeneric<T>*& found) const {
    for (const ProfileOverride& entry : _profileOverrides) {
      if (entry.Name != name) continue;
      if (const auto* asset = dynamic_cast<const ScriptableSaveDataGeneric<T>*>(entry.Profile)) {
        found = asset;
        return true;
      }
    }
    found = nullptr;
    return false;
  }

  // The settings with every field at its default, made once.
  static const StrongboxSettings& DefaultSettings();

  // The scrambling key of the game's saves; the built-in settings asset holds the same value.
  static constexpr int kDefaultEncryptionKey = -731;

  std::string _saveName = "SData";
  std::string _profilePrefix = "Profile_";
  std::string _defaultProfileName = "Default";
  std::string _savesRelativeDirectory = "Prog";
  const ScriptableSaveDataBase* _saveOverride = nullptr;
  std::vector<ProfileOverride> _profileOverrides;
  bool _encryptInDevBuilds = false;
  bool _encryptInRelease = true;
  int _encryptionKey = kDefaultEncryptionKey;
};

}  // namespace Tallowick::Strongbox
