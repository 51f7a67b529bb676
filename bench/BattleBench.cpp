#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "host/content/FileSource.h"

namespace {

constexpr int kLanes = 5;
constexpr int kCellsInLane = 5;

// The tests' battle on a 5 by 5 grid holding 20 enemies that jump after every throw; nobody can die,
// so the battle never ends.
std::string TwentyEnemyBattle(const std::string& battleScene) {
  nlohmann::json scene = nlohmann::json::parse(battleScene);
  nlohmann::json& objects = scene["scene"];
  nlohmann::json enemy;
  for (auto object = objects.begin(); object != objects.end();) {
    if (object->contains("template")) {
      enemy = *object;
      object = objects.erase(object);
      continue;
    }
    for (nlohmann::json& component : (*object)["components"]) {
      if (component["$type"] == "EnemyLaneDefiner") {
        component["lanesCount"] = kLanes;
        component["cellsInLane"] = kCellsInLane;
        component["halfWidth"] = 4;
      }
      if (component["$type"] == "HealthSystemLogic::HealthSystem") component["MaxHealth"] = 1e9;
    }
    ++object;
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int cell = 0; cell < kCellsInLane; ++cell) {
      if (cell == lane) continue;  // a free cell in every lane to jump to
      enemy["name"] = "Enemy " + std::to_string(lane) + "-" + std::to_string(cell);
      enemy["transform"]["position"] = {-4 + 2 * cell, 0, 10 + 2 * lane};
      enemy["overrides"] = {{"health", {{"MaxHealth", 1e9}}},
                            {"entity", {{"throwsBeforeJump", 1}, {"delayBetweenActions", {0.2, 0.6}}}}};
      objects.push_back(enemy);
    }
  }
  return scene.dump();
}

// One frame of a battle of 20 enemies waiting, throwing and jumping while the player's unit follows
// the finger, charges and throws every second.
void BM_Battle20(benchmark::State& state) {
  auto files = host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_TEST_DATA_DIR "/battle"));
  files->Set("scenes/Battle.json", TwentyEnemyBattle(*files->Read("scenes/Battle.json")));
  bench::BenchGame game(std::move(files));
  // Long enough for every pool and the physics grid to reach their high-water marks.
  for (int warm = 0; warm < 12000; ++warm) game.FingerFrame();
  bench::AllocationReport report(state);
  for (auto _ : state) game.FingerFrame();
}
BENCHMARK(BM_Battle20)->Unit(benchmark::kMicrosecond);

}  // namespace
