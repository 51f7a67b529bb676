#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/LevelManager.h"
#include "game/health/HealthSystem.h"

namespace {

constexpr int kLargestLevel = 22;  // Level023: six lanes of five cells, nine enemies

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

// A minute of play: longer than a shipped level lasts when it can be won or lost.
constexpr int kFramesPerLevel = 3600;

// Loads a level and makes everybody in it unhurtable, so that it never ends.
void LoadEndless(bench::BenchGame& game, int level) {
  LoadAndWait(game.engine, level);
  std::vector<HealthSystemLogic::HealthSystem*> healths;
  game.engine.Scenes().FindObjectsOfType(healths, true);
  for (HealthSystemLogic::HealthSystem* health : healths) health->CanBeDamaged = false;
}

// A headless frame of a shipped level in play: every level in turn, a minute of each, with a finger
// throwing every second, the enemies throwing back and the projectile buttons shown. A first round through them all
// warms what a game grows in its first minutes (the tween pool, routine frames); the loads are neither timed nor
// counted, so `allocs` tells whether a level's frames allocate once the game is warm, and
// `allocs_warmup` what each level's first frames allocate in that first round.
void BM_LevelFrame(benchmark::State& state) {
  bench::BenchGame game(ShippedContent());
  // Owned projectiles, so that their buttons are on the game screen.
  auto& wallet = *game.engine.Scenes().FindObjectOfType<PlayerResourcesManager>();
  for (const char* projectile : {"stunStone", "fireStone", "fanStone", "bomb"}) wallet.SetValuePers(projectile, 5);
  const int levelCount = static_cast<int>(Levels(game.engine).levelDatas.size());
  {
    bench::WarmUpReport warmUp(state);
    for (int level = 0; level < levelCount; ++level) {
      LoadEndless(game, level);
      warmUp.RunAfterLoad([&game] { game.FingerFrame(); });
      for (int frame = bench::kWarmUpFrames; frame < kFramesPerLevel; ++frame) game.FingerFrame();
    }
  }
  int level = 0;
  int frame = 0;
  LoadEndless(game, level);
  bench::AllocationReport report(state);
  for (auto _ : state) {
    if (frame == kFramesPerLevel) {
      state.PauseTiming();
      report.Pause();
      level = (level + 1) % levelCount;
      frame = 0;
      LoadEndless(game, level);
      report.Resume();
      state.ResumeTiming();
    }
    ++frame;
    game.FingerFrame();
  }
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
