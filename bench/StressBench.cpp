#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "BattleScene.h"
#include "BenchGame.h"
#include "game/player/ProjectileBase.h"
#include "host/content/FileSource.h"

namespace {

// One frame of the tests' battle crowded with N enemies in six lanes (a free cell in each), each
// throwing and jumping at the game's pace, while the player's unit throws every
// second: N enemies and about as many projectiles in flight, pooled, colliding and hitting.
// `in_flight` counts the projectiles in the air at the end.
void BM_Stress(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  // A level holds at most six lanes, so the crowd stands in six long ones.
  constexpr int kLanes = 6;
  const int cells = enemies / kLanes + 2;
  auto files = host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_TEST_DATA_DIR "/battle"));
  bench::MakeEndlessBattle(*files, kLanes, cells, enemies);
  bench::BenchGame game(std::move(files));
  bench::ReportWarmUp(state, [&game] { game.FingerFrame(); });
  {
    bench::AllocationReport report(state);
    for (auto _ : state) game.FingerFrame();
  }
  std::vector<ProjectileBase*> flying;
  game.engine.Scenes().FindObjectsOfType(flying);
  state.counters["in_flight"] = static_cast<double>(flying.size());
}
BENCHMARK(BM_Stress)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
