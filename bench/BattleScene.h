#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/content/FileSource.h"

namespace bench {

// The first lane's distance ahead of the player, at the least; lanes are two units apart.
constexpr float kFirstLaneAhead = 10.0f;
// An enemy's throw: seconds from its decision to the release, and from the release to its next wait.
constexpr float kWindUp = 0.3f;
constexpr float kFollowThrough = 0.4f;

// Replaces the battle scene of the tests' battle in `files` with one of `enemies` copies of its
// enemy on a grid of `lanes` lanes of `cells` cells, two units apart, each lane keeping a free cell
// to jump to, on a ground wide enough to catch every miss. The enemies jump after every throw
// (where a cell is free) and take turns about as long as their own throws fly, so that each has
// about one projectile in the air; nobody can die, so the battle never ends. Gives the seconds the
// longest of their throws flies.
inline float MakeEndlessBattle(host::content::MemorySource& files, int lanes, int cells, int enemies) {
  nlohmann::json scene = nlohmann::json::parse(*files.Read("scenes/Battle.json"));
  const nlohmann::json ball = nlohmann::json::parse(*files.Read("templates/EnemyBall.json"));
  const float ballSpeed = ball["template"]["components"][0]["flightSpeed"].get<float>();
  // A throw's forward speed is fixed and its sideways speed is that times aside / ahead: a grid far
  // wider than it stands off would have its outer throws cross the field many times faster than any
  // level's, so the work of a throw would grow with the crowd. It stands at least as far off as it
  // reaches aside.
  const auto farthestAside = static_cast<float>(cells - 1);
  const float firstLaneAhead = std::max(kFirstLaneAhead, farthestAside);
  // A throw's arc is as long as its whole way: a throw from far aside passes the player high and
  // comes down this far aside of it, which the ground must reach.
  const float farthestMiss = farthestAside * std::hypot(farthestAside, firstLaneAhead) / firstLaneAhead;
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
        (*object)["transform"]["position"] = {0, 0, firstLaneAhead};
        component["lanesCount"] = lanes;
        component["cellsInLane"] = cells;
        component["halfWidth"] = cells - 1;
      }
      if (component["$type"] == "HealthSystemLogic::HealthSystem") component["MaxHealth"] = 1e9;
      // Throws from far aside cross the field fast sideways, and a miss must still land somewhere.
      if ((*object)["name"] == "Ground") component["size"] = {2.0f * farthestMiss + 40.0f, 1, 20 * cells + 200};
    }
    ++object;
  }
  // The start scene's haptics service, which the tests' battle leaves to be made at the first
  // vibration.
  objects.push_back({{"name", "Haptics"}, {"components", {{{"$type", "HapticsManager"}}}}});
  int placed = 0;
  float longestFlight = 0.0f;
  for (int lane = 0; lane < lanes && placed < enemies; ++lane) {
    for (int cell = 0; cell < cells && placed < enemies; ++cell) {
      if (cell == lane % cells) continue;
      enemy["name"] = "Enemy " + std::to_string(lane) + "-" + std::to_string(cell);
      const auto aside = static_cast<float>(-(cells - 1) + 2 * cell);
      const float ahead = firstLaneAhead + 2.0f * static_cast<float>(lane);
      enemy["transform"]["position"] = {aside, 0, ahead};
      // Its throw flies as long as its way to the player is; a turn of about as long (the wait, the
      // wind-up and the follow-through) keeps one in the air, however far it stands.
      const float flight = std::hypot(aside, ahead) / ballSpeed;
      longestFlight = std::max(longestFlight, flight);
      const float wait = std::max(flight - kWindUp - kFollowThrough, 0.0f);
      enemy["overrides"] = {
          {"health", {{"MaxHealth", 1e9}}},
          {"shooter", {{"delayBeforeAttack", kWindUp}, {"delayAfterAttack", kFollowThrough}}},
          {"entity", {{"throwsBeforeJump", 1}, {"delayBetweenActions", {0.9f * wait, 1.1f * wait}}}}};
      objects.push_back(enemy);
      ++placed;
    }
  }
  files.Set("scenes/Battle.json", scene.dump());
  // Pools sized at load for the crowd, as a level's designer sizes them for its own; the player's
  // unit throws once a second, none of its throws flying longer than the enemies' longest.
  const auto sizePool = [&files](const std::string& path, int count) {
    nlohmann::json pool = nlohmann::json::parse(*files.Read(path));
    pool["initCount"] = count;
    files.Set(path, pool.dump());
  };
  sizePool("pool/EnemyBall.json", 3 * enemies / 2 + 8);
  sizePool("pool/PlayerBall.json", static_cast<int>(std::ceil(longestFlight)) + 4);
  return longestFlight;
}

// A battle's files and how long its longest throw flies.
struct EndlessBattle {
  std::unique_ptr<host::content::MemorySource> files;
  float longestFlight = 0.0f;

  // Frames from the start by which the longest throws have come down and the air holds as many as
  // it will: what runs earlier measures a crowd still filling it.
  int SettleFrames() const { return static_cast<int>(std::ceil(longestFlight * 60.0f * 1.5f)); }
};

// The tests' battle files with MakeEndlessBattle's crowd of `enemies` in six long lanes (a level
// holds at most six), a free cell in each.
inline EndlessBattle StressBattle(int enemies) {
  constexpr int kLanes = 6;
  EndlessBattle battle{host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_TEST_DATA_DIR "/battle"))};
  battle.longestFlight = MakeEndlessBattle(*battle.files, kLanes, enemies / kLanes + 2, enemies);
  return battle;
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
