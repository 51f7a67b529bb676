#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "BattleScene.h"
#include "BenchGame.h"
#include "host/content/FileSource.h"

namespace {

// One frame of a battle of 20 enemies waiting, throwing and jumping while the player's unit follows
// the finger, charges and throws every second.
void BM_Battle20(benchmark::State& state) {
  auto files = host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_TEST_DATA_DIR "/battle"));
  // On a 5 by 5 grid.
  bench::MakeEndlessBattle(*files, 5, 5, 20);
  bench::BenchGame game(std::move(files));
  bench::ReportWarmUp(state, [&game] { game.FingerFrame(); });
  // Long enough for every pool and the physics grid to reach their high-water marks.
  for (int warm = bench::kWarmUpFrames; warm < 12000; ++warm) game.FingerFrame();
  bench::AllocationReport report(state);
  for (auto _ : state) game.FingerFrame();
}
BENCHMARK(BM_Battle20)->Unit(benchmark::kMicrosecond);

}  // namespace
