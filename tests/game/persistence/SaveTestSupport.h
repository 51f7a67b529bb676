#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/persistence/JsonSaver.h"
#include "game/persistence/StrongboxBase.h"
#include "game/persistence/StrongboxSettings.h"
#include "game/persistence/Utf16Text.h"
#include "support/TestEngine.h"

namespace test {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// The text of a file scrambled with `key`, unscrambled.
inline std::string Unscrambled(const std::string& bytes, int key) {
  using namespace Tallowick::Strongbox;
  return EncodeUtf8Units(JsonSaver::EncryptOrDecrypt(DecodeUtf8Units(bytes), key));
}

// The plain text of a save file the store of the current engine wrote.
inline std::string ReadSaveText(const std::filesystem::path& path) {
  return Unscrambled(ReadFile(path), Tallowick::Strongbox::StrongboxBase::GetEncryptionKeyWithCurrentSettings());
}

// Writes `text` as the store of the current engine would: scrambled with the key in force.
inline void WriteSaveText(const std::filesystem::path& path, const std::string& text) {
  WriteFile(path, Unscrambled(text, Tallowick::Strongbox::StrongboxBase::GetEncryptionKeyWithCurrentSettings()));
}

// Makes the save of `dataFolder` that of a player who has been through the shipped tutorials, which
// keep a first-time player's enemies waiting; scrambled as the shipped store settings do.
inline void WriteReturningPlayerSave(const std::filesystem::path& dataFolder) {
  WriteFile(dataFolder / "Prog" / "SData.json",
            Unscrambled(R"({"Tutorial":{"completed":["battle","shop"]}})",
                        Tallowick::Strongbox::StrongboxSettings::kDefaultEncryptionKey));
}

}  // namespace test
