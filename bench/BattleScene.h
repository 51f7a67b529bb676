#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace bench {

// The tests' battle scene with its enemies replaced by `enemies` copies of its enemy on a grid of
// `lanes` lanes of `cells` cells, two units apart, each lane keeping a free cell to jump to. The
// enemies throw after every wait and jump after every throw; nobody can die, so the battle never
// ends.
inline std::string EndlessBattle(const std::string& battleScene, int lanes, int cells, int enemies) {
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
        component["lanesCount"] = lanes;
        component["cellsInLane"] = cells;
        component["halfWidth"] = cells - 1;
      }
      if (component["$type"] == "HealthSystemLogic::HealthSystem") component["MaxHealth"] = 1e9;
    }
    ++object;
  }
  int placed = 0;
  for (int lane = 0; lane < lanes && placed < enemies; ++lane) {
    for (int cell = 0; cell < cells && placed < enemies; ++cell) {
      if (cell == lane % cells) continue;
      enemy["name"] = "Enemy " + std::to_string(lane) + "-" + std::to_string(cell);
      enemy["transform"]["position"] = {-(cells - 1) + 2 * cell, 0, 10 + 2 * lane};
      enemy["overrides"] = {{"health", {{"MaxHealth", 1e9}}},
                            {"entity", {{"throwsBeforeJump", 1}, {"delayBetweenActions", {0.2, 0.6}}}}};
      objects.push_back(enemy);
      ++placed;
    }
  }
  return scene.dump();
}

}  // namespace bench
