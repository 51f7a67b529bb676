#include <benchmark/benchmark.h>

#include <exception>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "ScratchFolder.h"
#include "game/GameTypes.h"
#include "host/Engine.h"
#include "host/content/ProjectStart.h"
#include "host/content/TypeRegistry.h"
#include "host/platform/PersistentData.h"
#include "host/render/Renderer.h"
#include "host/render/Window.h"
#include "host/scene/Scene.h"

namespace {

// From nothing to the first level shown in a window: the window and its context, the renderer
// (shaders, meshes, the font), the project's start, the first level's load and its first frame.
// Needs a display, or SDL's offscreen driver.
void BM_StartToFirstFrame(benchmark::State& state) {
  const bench::ScratchFolder data;
  bench::AllocationReport report(state);
  for (auto _ : state) {
    try {
      host::EngineOptions options;
      options.consoleLogLevel = host::LogLevel::Error;
      host::Engine engine(options);
      engine.Service<host::PersistentData>().SetPath(data.Path());
      RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
      host::render::Window window;
      host::render::Renderer renderer(engine, window);
      host::content::StartProject(engine);
      for (int frame = 0; frame < 30; ++frame) {
        window.PollEvents(engine);
        engine.Tick();
        window.Present();
        const host::Scene* active = engine.Scenes().ActiveScene();
        if (active != nullptr && active->Path() != "scenes/Start") break;
      }
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
