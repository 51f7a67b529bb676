#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "game/flow/LevelManager.h"
#include "game/health/HealthSystem.h"

namespace {

constexpr int kLargestLevel = 5;  // Level006: five lanes, six enemies and the most specials

std::unique_ptr<host::content::FileSource> ShippedContent() {
  return std::make_unique<host::content::FolderSource>(LANETHROW_CONTENT_DIR);
}

LevelManager& Levels(host::Engine& engine) { return *engine.Scenes().FindObjectOfType<LevelManager>(); }

// Asks for a level and runs frames until it has loaded.
void LoadAndWait(host::Engine& engine, int level) {
  bool loaded = false;
  Levels(engine).OnLevelStart.Add(&loaded, [&loaded] { loaded = true; });
  Levels(engine).LoadLevel(level);
  while (!loaded) engine.Tick();
  Levels(engine).OnLevelStart.Remove(&loaded);
}

// A headless frame of the largest shipped level in play: nobody can be hurt, so it never ends.
void BM_LevelFrame(benchmark::State& state) {
  bench::BenchGame game(ShippedContent());
  LoadAndWait(game.engine, kLargestLevel);
  game.engine.Tick();
  std::vector<HealthSystemLogic::HealthSystem*> healths;
  game.engine.Scenes().FindObjectsOfType(healths, true);
  for (HealthSystemLogic::HealthSystem* health : healths) health->CanBeDamaged = false;
  for (int warm = 0; warm < 12000; ++warm) game.FingerFrame();
  bench::AllocationReport report(state);
  for (auto _ : state) game.FingerFrame();
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// Loading the largest shipped level, from the request to the frame it is ready in.
void BM_LevelLoad(benchmark::State& state) {
  bench::BenchGame game(ShippedContent());
  bench::AllocationReport report(state);
  for (auto _ : state) LoadAndWait(game.engine, kLargestLevel);
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

}  // namespace
