#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "BattleScene.h"
#include "BenchGame.h"
#include "game/player/ProjectileBase.h"

namespace {

// One frame of the tests' battle crowded with N enemies in six lanes (a free cell in each), each
// throwing and jumping at the game's pace, while the player's unit throws every
// second: N enemies and about as many projectiles in flight, pooled, colliding and hitting.
// The air is full before the timing starts. `in_flight` counts the projectiles in the air at the end.
void BM_Stress(benchmark::State& state) {
  bench::EndlessBattle battle = bench::StressBattle(static_cast<int>(state.range(0)));
  const int settled = battle.SettleFrames();
  bench::BenchGame game(std::move(battle.files));
  bench::ReportWarmUp(state, [&game] { game.FingerFrame(); });
  for (int frame = bench::kWarmUpFrames; frame < settled; ++frame) game.FingerFrame();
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
