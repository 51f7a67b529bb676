/*
 * Turns a changed content file into a restart of the run. Each frame's Read asks the folder
 * watcher for changes, counts the quiet frames after the last one and then builds a second session
 * on the content to check it. If that works, Read returns false, which ends the run with
 * RestartAsked set; if not, the overlay shows the errors and the wrapped input goes on.
 */
#include "app/ContentWatch.h"

#include <fmt/format.h>

#include "app/GameSession.h"
#include "app/RunSession.h"
#include "host/content/Validator.h"

ContentWatch::ContentWatch(host::Engine& engine, const Options& options, InputSource& input)
    : engine_(engine), options_(options), input_(input), watcher_(options.contentDir), overlay_(engine) {
  engine_.Log().Info(
      fmt::format("Watching {} for changes ({}).", options.contentDir.string(),
                  watcher_.UsedMode() == host::FolderWatcher::Mode::Notifications ? "notifications" : "polling"));
}

bool ContentWatch::Read(int frame, std::vector<host::ui::PointerInputEvent>& events) {
  changed_.clear();
  watcher_.Changes(changed_);
  if (!changed_.empty()) {
    engine_.Log().Info(fmt::format("Content changed: {}", fmt::join(changed_, ", ")));
    framesSinceChange_ = 0;
  } else if (framesSinceChange_ >= 0 && ++framesSinceChange_ >= kSettleFrames) {
    framesSinceChange_ = -1;
    if (ContentIsValid()) {
      engine_.Log().Info("The content is valid: playing the level again on it.");
      restartAsked_ = true;
      return false;
    }
  }
  return input_.Read(frame, events);
}

bool ContentWatch::ContentIsValid() {
  std::vector<std::string> errors;
  try {
    GameSession fresh(options_, GameEngineOptions(options_, 0));
    for (const auto& error : host::content::ValidateContent(fresh.Engine())) errors.push_back(error.ToString());
  } catch (const std::exception& error) {
    // A session that cannot even be built, say because the folder is gone, counts as one more
    // content error instead of ending the run.
    errors.emplace_back(error.what());
  }
  if (errors.empty()) {
    overlay_.Hide();
    return true;
  }
  for (const std::string& error : errors) engine_.Log().Error("Content error: " + error);
  overlay_.Show(errors);
  return false;
}
