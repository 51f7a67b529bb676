#include "game/persistence/JsonSaver.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "game/persistence/Utf16Text.h"
#include "host/Engine.h"
#include "host/platform/AtomicFile.h"

namespace Tallowick::Strongbox {

namespace {
struct JsonSaverState {
  explicit JsonSaverState(host::Engine&) {}
  int encryptionKey = 0;
};

JsonSaverState& SaverState() { return host::Engine::Current().Service<JsonSaverState>(); }

std::string Scramble(const std::string& text, int key) {
  if (key == 0) return text;
  return EncodeUtf8Units(JsonSaver::EncryptOrDecrypt(DecodeUtf8Units(text), key));
}

std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
  std::filesystem::path aside = path;
  aside += ".unreadable";
  for (int copy = 2; std::filesystem::exists(aside); ++copy) {
    aside = path;
    aside += fmt::format(".unreadable-{}", copy);
  }
  return aside;
}
}  // namespace

int JsonSaver::EncryptionKey() { return SaverState().encryptionKey; }

void JsonSaver::SetEncryptionKey(int key) { SaverState().encryptionKey = key; }

std::filesystem::path JsonSaver::FilePath(const std::filesystem::path& directory, const std::string& fileName) {
  return directory / (fileName + ".json");
}

void JsonSaver::CheckOrCreateDirectory(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
}

std::u16string JsonSaver::EncryptOrDecrypt(std::u16string_view text, int key) {
  const auto mask = static_cast<char16_t>(static_cast<unsigned>(key) & 0xFFFFu);
  std::u16string result(text);
  for (char16_t& unit : result) unit = static_cast<char16_t>(unit ^ mask);
  return result;
}

void JsonSaver::WriteText(const std::string& json, const std::filesystem::path& directory,
                          const std::string& fileName) {
  CheckOrCreateDirectory(directory);
  host::WriteFileAtomically(FilePath(directory, fileName), Scramble(json, EncryptionKey()));
}

std::optional<std::string> JsonSaver::ReadText(const std::filesystem::path& directory, const std::string& fileName) {
  const std::filesystem::path path = FilePath(directory, fileName);
  // A temporary file is what an interrupted write left behind; the save itself is intact.
  std::error_code ignored;
  std::filesystem::remove(host::TemporaryPathFor(path), ignored);
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return Scramble(bytes, EncryptionKey());
}

void JsonSaver::ReportUnreadable(const std::filesystem::path& path) {
  host::Log& log = host::Engine::Current().Log();
  log.Error("Decryption of json save failed");
  const std::filesystem::path aside = FreeAsideName(path);
  std::filesystem::rename(path, aside);
  log.Warning(fmt::format("The unreadable save was kept as {}", aside.string()));
}

}  // namespace Tallowick::Strongbox
