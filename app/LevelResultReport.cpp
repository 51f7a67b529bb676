/*
 * Prints the result of each level by listening to the EndGameController found after a scene load.
 * Every load looks for the controller again and moves the two handlers from the old one to the new
 * one; the destructor takes them off together with the scene listener, as they point to this
 * object.
 */
#include "app/LevelResultReport.h"

#include "game/flow/EndGameController.h"
#include "game/flow/LevelManager.h"

LevelResultReport::LevelResultReport(host::Engine& engine, std::FILE* out) : engine_(engine), out_(out) {
  engine_.Scenes().SceneLoaded.Add(this, &LevelResultReport::WatchLoadedLevel);
}

LevelResultReport::~LevelResultReport() {
  engine_.Scenes().SceneLoaded.Remove(this, &LevelResultReport::WatchLoadedLevel);
  StopWatching();
}

void LevelResultReport::WatchLoadedLevel(host::Scene&, host::LoadSceneMode) {
  EndGameController* outcome = engine_.Scenes().FindObjectOfType<EndGameController>();
  // Subscribing again to the same controller would report and count one ending twice.
  if (outcome == outcome_.Get()) return;
  StopWatching();
  outcome_ = outcome;
  if (outcome == nullptr) return;
  outcome->OnWin.Add(this, &LevelResultReport::Won);
  outcome->OnDefeat.Add(this, &LevelResultReport::Lost);
}

void LevelResultReport::StopWatching() {
  if (EndGameController* outcome = outcome_.Get()) {
    outcome->OnWin.Remove(this, &LevelResultReport::Won);
    outcome->OnDefeat.Remove(this, &LevelResultReport::Lost);
  }
  outcome_.Reset();
}

// Runs inside the outcome's event, so a win is reported before it advances the saved level.
void LevelResultReport::Report(const char* result) {
  const LevelManager* levels = engine_.Scenes().FindObjectOfType<LevelManager>();
  if (levels != nullptr) {
    std::fprintf(out_, "Level %d: %s\n", levels->GetCurrentLevelNumberReadable(), result);
  } else {
    std::fprintf(out_, "Level ?: %s\n", result);
  }
  // Flushed so that whoever reads the output sees the line when the level ends.
  std::fflush(out_);
  ++endedLevels_;
}
