#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/content/FileSource.h"

namespace test {

// The shipped levels in the order of the start scene's level list, with each level's enemy lane
// count, read straight from the content files: test generators run in every test process, far too
// often to start the game for it.
struct ShippedLevel {
  int index;
  int lanes;
};

// Through the game's own file reading, compiled optimised: the test code is not, and reading
// character by character there cost each test process a tenth of a second.
inline std::string ReadShippedText(const std::string& path) {
  std::optional<std::string> text = host::content::FolderSource(LANETHROW_CONTENT_DIR).Read(path + ".json");
  if (!text) throw std::runtime_error("no shipped content file " + path);
  return std::move(*text);
}

inline nlohmann::json ReadShippedContent(const std::string& path) { return nlohmann::json::parse(ReadShippedText(path)); }

template <class Visit>
void VisitComponents(const nlohmann::json& object, const Visit& visit) {
  for (const auto& component : object.value("components", nlohmann::json::array())) visit(component);
  for (const auto& child : object.value("children", nlohmann::json::array())) VisitComponents(child, visit);
}

// The lane count of a level scene, found in its text: a full parse of every level in every test
// process costs a second a process under the sanitizers.
inline int LanesCountOf(const std::string& scenePath) {
  const std::string text = ReadShippedText(scenePath);
  constexpr std::string_view kKey = "\"lanesCount\"";
  const std::size_t key = text.find(kKey);
  if (key == std::string::npos) return 5;
  const std::size_t colon = text.find(':', key + kKey.size());
  return std::stoi(text.substr(colon + 1, 16));
}

inline const std::vector<ShippedLevel>& ShippedLevels() {
  static const std::vector<ShippedLevel> levels = [] {
    std::vector<std::string> levelAssets;
    const nlohmann::json start = ReadShippedContent("scenes/Start");
    for (const auto& object : start["scene"]) {
      VisitComponents(object, [&](const nlohmann::json& component) {
        if (component.value("$type", "") == "LevelManager") {
          levelAssets = component["levelDatas"].get<std::vector<std::string>>();
        }
      });
    }
    std::vector<ShippedLevel> found;
    for (const std::string& asset : levelAssets) {
      const auto scene = ReadShippedContent(asset)["gameScene"]["scenePath"].get<std::string>();
      found.push_back({static_cast<int>(found.size()), LanesCountOf(scene)});
    }
    return found;
  }();
  return levels;
}

inline std::vector<int> ShippedLevelIndices() {
  std::vector<int> indices;
  for (const ShippedLevel& level : ShippedLevels()) indices.push_back(level.index);
  return indices;
}

}  // namespace test
