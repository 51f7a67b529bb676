/*
 * Prepares an engine for the game's content. The constructor registers the types and connects the
 * content source, the sprites and the save folder, which LoadStartScene then builds on. The log
 * file and the start scene are steps of their own, so a session can also be made just to check
 * content.
 */
#include "app/GameSession.h"

#include <optional>
#include <string>
#include <system_error>

#include "app/AppError.h"
#include "game/GameTypes.h"
#include "host/content/AssetDatabase.h"
#include "host/content/ProjectStart.h"
#include "host/content/TypeRegistry.h"
#include "host/platform/PersistentData.h"
#include "host/ui/SpriteLibrary.h"

namespace {
// Why `folder` cannot be read as the content folder, or nothing when it can.
std::optional<std::string> ContentFolderProblem(const std::filesystem::path& folder) {
  // With an error code passed in, status reports a failure instead of throwing it.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  const std::string named = "the content folder " + folder.string();
  if (std::filesystem::is_directory(status)) return std::nullopt;
  // A missing path can set the error code as well, so it is tested before the general error to get
  // the plainer message.
  if (status.type() == std::filesystem::file_type::not_found) return named + " does not exist";
  if (error) return named + " cannot be read: " + error.message();
  if (std::filesystem::is_regular_file(status)) return named + " is a file, not a folder";
  return named + " is not a folder";
}
}  // namespace

// The options are kept by reference and read again by StartLogFile and LoadStartScene, so they
// must outlive the session.
GameSession::GameSession(const Options& options, host::EngineOptions engineOptions,
                         std::unique_ptr<host::content::FileSource> content)
    : options_(options), engine_(engineOptions) {
  // A source handed in skips the folder check, so the options' content folder need not exist then.
  if (!content) {
    if (const auto problem = ContentFolderProblem(options.contentDir)) throw AppError(ExitCode::Failure, *problem);
    content = std::make_unique<host::content::FolderSource>(options.contentDir);
  }
  RegisterGameTypes(engine_.Service<host::content::TypeRegistry>());
  auto& assets = engine_.Service<host::content::AssetDatabase>();
  // The pointer is moved away here; the sprite library therefore takes the source from the
  // database, and must do so after this call.
  assets.SetSource(std::move(content));
  // Pictures come with the rest of the content, not from the folder this build was made in.
  engine_.Service<host::ui::SpriteLibrary>().SetSource(assets.Source(), "sprites");
  engine_.Service<host::PersistentData>().SetPath(options.dataDir);
  engine_.Scenes().SceneLoaded.Add(this, &GameSession::LogSceneLoaded);
}

GameSession::~GameSession() { engine_.Scenes().SceneLoaded.Remove(this, &GameSession::LogSceneLoaded); }

void GameSession::StartLogFile() {
  std::error_code error;
  // A folder that is already there is no error, and missing parents are created too.
  std::filesystem::create_directories(options_.dataDir, error);
  if (error) {
    throw AppError(ExitCode::Failure,
                   "cannot create the data folder " + options_.dataDir.string() + ": " + error.message());
  }
  logFile_ = std::make_unique<LogFile>(engine_.Log(), options_.dataDir, options_.logLevel);
}

void GameSession::LoadStartScene() {
  try {
    host::content::StartProject(engine_);
  } catch (const std::invalid_argument& error) {
    // Adds the content folder to the message; exceptions of other kinds, such as ContentException,
    // pass through as they are.
    throw AppError(ExitCode::Failure, std::string(error.what()) + " of " + options_.contentDir.string());
  }
}

void GameSession::LogSceneLoaded(host::Scene& scene, host::LoadSceneMode) {
  engine_.Log().Info("Loaded the scene " + scene.Path());
}
