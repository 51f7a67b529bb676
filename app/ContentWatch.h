#pragma once

#include <string>
#include <vector>

#include "app/ContentErrorOverlay.h"
#include "app/InputSource.h"
#include "app/Options.h"
#include "host/Engine.h"
#include "host/platform/FolderWatcher.h"

// A designer's run: watches the content folder and, once a change has settled, checks the whole
// content in an engine of its own. Content without errors ends the run, so that the caller plays
// the level again in a fresh session on the new files; errors go to the log and on the screen,
// and the level goes on as it was. Wraps the run's own input, which it passes through.
class ContentWatch final : public InputSource {
 public:
  // Frames a change waits for the next before the check: an editor's save can come in parts.
  static constexpr int kSettleFrames = 12;

  ContentWatch(host::Engine& engine, const Options& options, InputSource& input);

  bool Read(int frame, std::vector<host::ui::PointerInputEvent>& events) override;
  // Whether the run ended for new content to be played.
  bool RestartAsked() const { return restartAsked_; }
  const ContentErrorOverlay& Overlay() const { return overlay_; }

 private:
  // True when the content is fine; else shows why not.
  bool ContentIsValid();

  host::Engine& engine_;
  const Options& options_;
  InputSource& input_;
  host::FolderWatcher watcher_;
  std::vector<std::string> changed_;  // reused by every look
  int framesSinceChange_ = -1;        // none while no change waits
  bool restartAsked_ = false;
  ContentErrorOverlay overlay_;
};
