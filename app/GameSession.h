#pragma once

#include <memory>
#include <optional>

#include "app/LogFile.h"
#include "app/Options.h"
#include "host/Engine.h"
#include "host/content/FileSource.h"
#include "host/scene/SceneManager.h"

// An engine set up for the game: every type registered, content read from the chosen folder,
// saves kept in the chosen data folder, scene loads written to the log.
class GameSession {
 public:
  // Content from the options' content folder, or from `content` when given (content packed with
  // the app). Throws AppError when the content folder does not exist.
  GameSession(const Options& options, host::EngineOptions engineOptions,
              std::unique_ptr<host::content::FileSource> content = nullptr);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  host::Engine& Engine() { return engine_; }

  // Writes the log to the data folder as well, replacing the last run's; throws AppError when the
  // data folder cannot be written.
  void StartLogFile();
  // Queues the load of the start scene the project settings name, after checking the project's
  // files. Throws ContentException for broken files and AppError for settings it cannot apply.
  void LoadStartScene();

 private:
  void LogSceneLoaded(host::Scene& scene, host::LoadSceneMode mode);

  const Options& options_;
  host::Engine engine_;
  std::unique_ptr<LogFile> logFile_;
};
