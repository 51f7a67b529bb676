#pragma once

#include <string>
#include <utility>

// The path of a scene, as the scene manager loads it and reports the active scene's.
class SceneReference {
 public:
  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string value) { scenePath = std::move(value); }
  explicit operator std::string() const { return scenePath; }

  std::string scenePath;
};
