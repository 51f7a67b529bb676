#include <cstdio>
#include <string_view>

#include "game/flow/GameTypes.h"
#include "host/Engine.h"
#include "host/content/TypeRegistry.h"
#include "host/content/Validator.h"

namespace {

// Prints every fault of the content files, one a line; the exit code says whether there was any.
int ValidateContent() {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
  const auto errors = host::content::ValidateContent(engine);
  for (const auto& error : errors) std::printf("%s\n", error.ToString().c_str());
  if (errors.empty()) std::printf("Every content file is valid.\n");
  return errors.empty() ? 0 : 1;
}

}  // namespace

// Until the game's scenes exist, the executable runs the host for a moment and says so.
int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--validate") return ValidateContent();
  host::Engine engine;
  host::Scene& scene = engine.Scenes().CreateScene("Empty");
  scene.CreateGameObject("Host");
  engine.RunFrames(60);
  engine.Log().Info("The host ran 60 frames of an empty scene; the game itself is not built yet.");
  return 0;
}
