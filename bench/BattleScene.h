#pragma once

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/content/FileSource.h"

namespace bench {

// Replaces the battle scene of the tests' battle in `files` with one of `enemies` copies of its
// enemy on a grid of `lanes` lanes of `cells` cells, two units apart, each lane keeping a free cell
// to jump to, on a ground wide enough to catch every miss. The enemies jump after every throw and wait about as long as their throws fly, so
// that each has about one projectile in the air; nobody can die, so the battle never ends.
inline void MakeEndlessBattle(host::content::MemorySource& files, int lanes, int cells, int enemies) {
  nlohmann::json scene = nlohmann::json::parse(*files.Read("scenes/Battle.json"));
  const nlohmann::json ball = nlohmann::json::parse(*files.Read("templates/EnemyBall.json"));
  const float ballSpeed = ball["template"]["components"][0]["flightSpeed"].get<float>();
  // An enemy stands on average half the grid's width (cells units) aside of the player and about
  // fifteen ahead.
  const float meanFlight = std::hypot(static_cast<float>(cells), 15.0f) / ballSpeed;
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
      // Throws from far aside cross the field fast sideways, and a miss must still land somewhere.
      if ((*object)["name"] == "Ground") component["size"] = {40 * cells + 40, 1, 20 * cells + 200};
    }
    ++object;
  }
  // The start scene's haptics service, which the tests' battle leaves to be made at the first
  // vibration.
  objects.push_back({{"name", "Haptics"}, {"components", {{{"$type", "HapticsManager"}}}}});
  int placed = 0;
  for (int lane = 0; lane < lanes && placed < enemies; ++lane) {
    for (int cell = 0; cell < cells && placed < enemies; ++cell) {
      if (cell == lane % cells) continue;
      enemy["name"] = "Enemy " + std::to_string(lane) + "-" + std::to_string(cell);
      enemy["transform"]["position"] = {-(cells - 1) + 2 * cell, 0, 10 + 2 * lane};
      enemy["overrides"] = {
          {"health", {{"MaxHealth", 1e9}}},
          {"entity", {{"throwsBeforeJump", 1}, {"delayBetweenActions", {0.2f * meanFlight, 0.6f * meanFlight}}}}};
      objects.push_back(enemy);
      ++placed;
    }
  }
  files.Set("scenes/Battle.json", scene.dump());
  // Pools sized at load for the crowd, as a level's designer sizes them for its own.
  nlohmann::json enemyBalls = nlohmann::json::parse(*files.Read("pool/EnemyBall.json"));
  enemyBalls["initCount"] = 3 * enemies / 2 + 8;
  files.Set("pool/EnemyBall.json", enemyBalls.dump());
}

// The tests' battle files with MakeEndlessBattle's crowd of `enemies` in six long lanes (a level
// holds at most six), a free cell in each.
inline std::unique_ptr<host::content::MemorySource> StressBattle(int enemies) {
  constexpr int kLanes = 6;
  auto files = host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_TEST_DATA_DIR "/battle"));
  MakeEndlessBattle(*files, kLanes, enemies / kLanes + 2, enemies);
  return files;
}

namespace detail {

inline bool Shows(const nlohmann::json& component) {
  return component["$type"] == "host::MeshRenderer" || component["$type"] == "host::BlobShadow";
}

// An object reduced to its meshes and shadows, in their places under it; null when nothing of it
// shows. Ids are left out: nothing refers to a look.
inline nlohmann::json LookOf(const nlohmann::json& object) {
  nlohmann::json look = {{"name", object["name"]},
                         {"components", nlohmann::json::array()},
                         {"children", nlohmann::json::array()}};
  if (object.contains("transform")) look["transform"] = object["transform"];
  for (const nlohmann::json& component : object.value("components", nlohmann::json::array())) {
    if (Shows(component)) look["components"].push_back(component);
  }
  for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) {
    nlohmann::json shown = LookOf(child);
    if (!shown.is_null()) look["children"].push_back(std::move(shown));
  }
  if (look["components"].empty() && look["children"].empty()) return nullptr;
  return look;
}

}  // namespace detail

// A template that acts as `actingTemplate` and looks like `lookTemplate`: the meshes and shadows
// of the one are added to the other. The tests' enemy shows nothing of itself.
inline std::string WearingLookOf(const std::string& actingTemplate, const std::string& lookTemplate) {
  nlohmann::json acting = nlohmann::json::parse(actingTemplate);
  const nlohmann::json look = detail::LookOf(nlohmann::json::parse(lookTemplate)["template"]);
  nlohmann::json& object = acting["template"];
  for (const nlohmann::json& component : look["components"]) object["components"].push_back(component);
  for (const nlohmann::json& child : look["children"]) object["children"].push_back(child);
  return acting.dump();
}

}  // namespace bench
