#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameTypes.h"
#include "game/persistence/StrongboxEntity.h"
#include "host/Engine.h"
#include "host/content/TypeRegistry.h"
#include "host/content/Validator.h"
#include "host/platform/PersistentData.h"

namespace {

struct Options {
  bool validate = false;
  std::optional<std::string> dataDir;
};

// Nothing on a bad option, after a one-line error.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--validate") {
      options.validate = true;
    } else if (argument == "--data-dir" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else {
      std::fprintf(stderr, "lanethrow: unknown or incomplete option '%s'\n", argv[i]);
      return std::nullopt;
    }
  }
  return options;
}

host::EngineOptions QuietEngine() {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  return options;
}

// Prints every fault of the content files, one a line; the exit code says whether there was any.
int ValidateContent() {
  host::Engine engine(QuietEngine());
  RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
  const auto errors = host::content::ValidateContent(engine);
  for (const auto& error : errors) std::printf("%s\n", error.ToString().c_str());
  if (errors.empty()) std::printf("Every content file is valid.\n");
  return errors.empty() ? 0 : 1;
}

}  // namespace

// Until the game's scenes exist, the executable opens the save, runs the host for a moment and
// says so.
int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) return 2;
  if (options->validate) return ValidateContent();
  host::Engine engine;
  RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
  if (options->dataDir) engine.Service<host::PersistentData>().SetPath(*options->dataDir);
  try {
    const auto& save = Tallowick::Strongbox::StrongboxEntity::Save();
    engine.Log().Info("The save of level " + std::to_string(save.LevelData.LevelIndex + 1) + " is kept in " +
                      Tallowick::Strongbox::StrongboxEntity::Settings().SavesFullDirectory().string());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lanethrow: cannot open the save: %s\n", error.what());
    return 1;
  }
  host::Scene& scene = engine.Scenes().CreateScene("Empty");
  scene.CreateGameObject("Host");
  engine.RunFrames(60);
  engine.Log().Info("The host ran 60 frames of an empty scene; the game itself is not built yet.");
  return 0;
}
