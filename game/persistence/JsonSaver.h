#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/persistence/RecordJson.h"
#include "game/persistence/SaveFileRead.h"

namespace Tallowick::Strongbox {

// Writes records to JSON files and reads them back, scrambled with EncryptionKey unless it is 0.
// A file that cannot be read or written never stops the game: the failure is logged once (see
// SaveFileProblems) and the game goes on with what it holds in memory.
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

  // What directory/fileName.json holds, read without changing anything on disc.
  template <class T>
  static SaveFileRead<T> ReadJson(const std::filesystem::path& directory, const std::string& fileName) {
    SaveFileRead<T> read;
    FileText file = ReadText(FilePath(directory, fileName));
    read.content = file.content;
    read.problem = std::move(file.problem);
    if (read.content != SaveFileContent::Record) return read;
    if (file.text.empty()) {
      read.content = SaveFileContent::NoRecord;
      return read;
    }
    try {
      auto record = std::make_unique<T>();
      RecordJson::FromJson(nlohmann::json::parse(file.text), *record);
      read.record = std::move(record);
    } catch (const nlohmann::json::exception&) {
      // A syntax error, and as well a number too large for a double ("1e999").
      read.content = SaveFileContent::Damaged;
      read.problem = "no JSON text";
    } catch (const RecordJson::RecordFormatError& error) {
      read.content = SaveFileContent::Damaged;
      read.problem = error.what();
    }
    return read;
  }

  // The record in directory/fileName.json; none when there is no file or it holds no record. None
  // as well when it is damaged ("Decryption of json save failed" is logged and the file is moved
  // aside, so it can still be recovered by hand) or cannot be read (logged, and the file is left
  // as it is and never written over in this run).
  template <class T>
  static std::unique_ptr<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName) {
    const std::filesystem::path path = FilePath(directory, fileName);
    ForgetInterruptedWrite(path);
    SaveFileRead<T> read = ReadJson<T>(directory, fileName);
    if (read.content == SaveFileContent::Damaged) KeepDamagedAside(path, read.problem);
    if (read.content == SaveFileContent::Unreadable) ReportUnreadable(path, read.problem);
    return std::move(read.record);
  }

  static void CheckOrCreateDirectory(const std::filesystem::path& directory);
  // Each UTF-16 code unit xor the low 16 bits of the key; applying it twice gives the text back.
  static std::u16string EncryptOrDecrypt(std::u16string_view text, int key);

  static std::filesystem::path FilePath(const std::filesystem::path& directory, const std::string& fileName);

 private:
  struct FileText {
    SaveFileContent content = SaveFileContent::NoFile;  // Record when the text was read
    std::string text;                                    // unscrambled
    std::string problem;
  };

  static void WriteText(const std::string& json, const std::filesystem::path& directory, const std::string& fileName);
  static FileText ReadText(const std::filesystem::path& path);
  static void ForgetInterruptedWrite(const std::filesystem::path& path);
  static void KeepDamagedAside(const std::filesystem::path& path, const std::string& problem);
  static void ReportUnreadable(const std::filesystem::path& path, const std::string& problem);
};

}  // namespace Tallowick::Strongbox
