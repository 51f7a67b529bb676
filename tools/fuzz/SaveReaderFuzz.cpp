#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/persistence/JsonSaver.h"
#include "game/persistence/SaveData.h"
#include "host/Engine.h"

namespace {

// One folder per process; each input is written as the save file and read back.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("lanethrow-fuzz-save-" + std::to_string(::getpid()));
  return folder;
}

}  // namespace

// The first byte picks plain or scrambled reading; the rest is the file's content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  engine.Log().RemoveSink(engine.Console());
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  {
    std::ofstream file(Folder() / "SData.json", std::ios::binary);
    file.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  }
  using Tallowick::Strongbox::JsonSaver;
  JsonSaver::SetEncryptionKey((data[0] & 1) != 0 ? -731 : 0);
  const auto record = JsonSaver::LoadJson<Tallowick::Strongbox::SaveData>(Folder(), "SData");
  if (record != nullptr) JsonSaver::SaveToJson(record.get(), Folder(), "SData");
  return 0;
}
