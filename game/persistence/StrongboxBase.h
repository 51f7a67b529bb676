#pragma once

#include <optional>
#include <string>

#include "game/persistence/StrongboxSettings.h"
#include "host/core/Event.h"

namespace Tallowick::Strongbox {

// The untyped half of the save store. Its data is static to the game and lives as long as the
// running engine, so every engine (and every test) starts from a clean store.
class StrongboxBase {
 public:
  // The settings in use: the built-in "StrongboxSettings" asset, or the defaults without one.
  static const StrongboxSettings& GetSettings();
  static const StrongboxSettings& Settings() { return GetSettings(); }

  // Deletes every file directly in the save folder, then raises OnSavesDeleted.
  static void DeleteAllSaves();
  static void DeleteSaves();
  static std::string GetProfileFileName(const std::string& profileName);

  // The key in force: the settings' key when this kind of build asks for scrambling, else 0.
  static int GetEncryptionKeyWithCurrentSettings();
  static bool IsEditor();

  // Why the save file does not hold the game's save (it could not be read, or its last write
  // failed), or none when it does.
  static std::optional<std::string> SaveProblem();

  static host::Event<>& OnSavesDeleted();
};

}  // namespace Tallowick::Strongbox
