#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

// The shipped levels in the order of the start scene's level list, with each level's enemy lane
// count, read straight from the content files: test generators run in every test process, far too
// often to start the game for it.
struct ShippedLevel {
  int index;
  int lanes;
};

inline nlohmann::json ReadShippedContent(const std::string& path) {
  std::ifstream file(std::string(LANETHROW_CONTENT_DIR) + "/" + path + ".json");
  if (!file) throw std::runtime_error("no shipped content file " + path);
  return nlohmann::json::parse(file);
}

template <class Visit>
void VisitComponents(const nlohmann::json& object, const Visit& visit) {
  for (const auto& component : object.value("components", nlohmann::json::array())) visit(component);
  for (const auto& child : object.value("children", nlohmann::json::array())) VisitComponents(child, visit);
}

inline std::vector<ShippedLevel> ShippedLevels() {
  std::vector<std::string> levelAssets;
  const nlohmann::json start = ReadShippedContent("scenes/Start");
  for (const auto& object : start["scene"]) {
    VisitComponents(object, [&](const nlohmann::json& component) {
      if (component.value("$type", "") == "LevelManager") levelAssets = component["levelDatas"].get<std::vector<std::string>>();
    });
  }
  std::vector<ShippedLevel> levels;
  for (const std::string& asset : levelAssets) {
    const auto scene = ReadShippedContent(asset)["gameScene"]["scenePath"].get<std::string>();
    int lanes = 0;
    const nlohmann::json level = ReadShippedContent(scene);
    for (const auto& object : level["scene"]) {
      VisitComponents(object, [&](const nlohmann::json& component) {
        if (component.value("$type", "") == "EnemyLaneDefiner") lanes = component.value("lanesCount", 5);
      });
    }
    levels.push_back({static_cast<int>(levels.size()), lanes});
  }
  return levels;
}

inline std::vector<int> ShippedLevelIndices() {
  std::vector<int> indices;
  for (const ShippedLevel& level : ShippedLevels()) indices.push_back(level.index);
  return indices;
}

}  // namespace test
