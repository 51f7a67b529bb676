#include <benchmark/benchmark.h>

#include <exception>
#include <optional>
#include <utility>

#include "AllocationCounter.h"
#include "BattleScene.h"
#include "BenchGame.h"
#include "host/render/Renderer.h"
#include "host/render/Window.h"

namespace {

// BM_Stress's battle of N enemies, each dressed in the shipped grunt's meshes and shadow, played until
// its crowd is in full swing, then drawn as it stands into a window (SDL's offscreen driver where
// there is no display) and shown: the renderer's share of a frame, without the simulation's, which
// BM_Stress measures. `draw_calls` counts the draw calls of one such frame.
void BM_RenderStress(benchmark::State& state) {
  auto files = std::move(bench::StressBattle(static_cast<int>(state.range(0))).files);
  const host::content::FolderSource shipped(LANETHROW_CONTENT_DIR);
  files->Set("templates/Enemy.json",
             bench::WearingLookOf(*files->Read("templates/Enemy.json"), *shipped.Read("templates/EnemyGrunt.json")));
  const char* const font = "fonts/DejaVuSans.ttf";
  files->Set(font, *shipped.Read(font));
  bench::BenchGame game(std::move(files));
  for (int frame = 0; frame < bench::kWarmUpFrames; ++frame) game.FingerFrame();
  std::optional<host::render::Window> window;
  std::optional<host::render::Renderer> renderer;
  try {
    window.emplace(host::render::WindowOptions{"Render stress", 540, 960, false, host::render::GlChoice::PreferEs});
    renderer.emplace(game.engine, *window);
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  const auto draw = [&game, &window] {
    game.engine.Stage(host::FrameStage::Render).Raise();
    window->Present();
  };
  // The first grows what the renderer keeps from frame to frame.
  draw();
  {
    bench::AllocationReport report(state);
    for (auto _ : state) draw();
  }
  state.counters["draw_calls"] = renderer->DrawCalls();
}
BENCHMARK(BM_RenderStress)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
