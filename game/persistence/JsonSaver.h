#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/RecordJson.h"

namespace Tallowick::Strongbox {

// Writes records to JSON files and reads them back, scrambled with EncryptionKey unless it is 0.
class JsonSaver {
 public:
  // The key for the next read or write; the store sets it before each one.
  static int EncryptionKey();
  static void SetEncryptionKey(int key);

  // Writes the record (none writes a file holding no record) to directory/fileName.json.
  template <class T>
  static void SaveToJson(const T* object, const std::filesystem::path& directory, const std::string& fileName) {
    WriteText(object != nullptr ? RecordJson::ToJson(*object).dump() : std::string(), directory, fileName);
  }

  // The record in directory/fileName.json; none when there is no file, when it holds no record,
  // or when it cannot be read (then "Decryption of json save failed" is logged and the file is
  // moved aside, so it can still be recovered by hand).
  template <class T>
  static std::unique_ptr<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName) {
    const std::optional<std::string> text = ReadText(directory, fileName);
    if (!text || text->empty()) return nullptr;
    try {
      auto record = std::make_unique<T>();
      RecordJson::FromJson(nlohmann::json::parse(*text), *record);
      return record;
    } catch (const nlohmann::json::exception&) {
    } catch (const RecordJson::RecordFormatError&) {
    }
    ReportUnreadable(FilePath(directory, fileName));
    return nullptr;
  }

  static void CheckOrCreateDirectory(const std::filesystem::path& directory);
  // Each UTF-16 code unit xor the low 16 bits of the key; applying it twice gives the text back.
  static std::u16string EncryptOrDecrypt(std::u16string_view text, int key);

  static std::filesystem::path FilePath(const std::filesystem::path& directory, const std::string& fileName);

 private:
  static void WriteText(const std::string& json, const std::filesystem::path& directory, const std::string& fileName);
  static std::optional<std::string> ReadText(const std::filesystem::path& directory, const std::string& fileName);
  static void ReportUnreadable(const std::filesystem::path& path);
};

}  // namespace Tallowick::Strongbox
