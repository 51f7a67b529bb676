#pragma once

#include <cstdio>

#include "host/Engine.h"
#include "host/core/Ref.h"
#include "host/scene/SceneManager.h"

class EndGameController;

// Prints one line per level that ends, "Level N: won" or "Level N: lost", N being the level the
// player was on when it ended, and counts the ended levels.
class LevelResultReport {
 public:
  LevelResultReport(host::Engine& engine, std::FILE* out);
  ~LevelResultReport();
  LevelResultReport(const LevelResultReport&) = delete;
  LevelResultReport& operator=(const LevelResultReport&) = delete;

  int EndedLevels() const { return endedLevels_; }

 private:
  void WatchLoadedLevel(host::Scene& scene, host::LoadSceneMode mode);
  void StopWatching();
  void Won() { Report("won"); }
  void Lost() { Report("lost"); }
  void Report(const char* result);

  host::Engine& engine_;
  std::FILE* out_;
  host::Ref<EndGameController> outcome_;
  int endedLevels_ = 0;
};
