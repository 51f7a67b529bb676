#pragma once

#include <string>
#include <vector>

#include "host/Engine.h"
#include "host/core/Ref.h"
#include "host/scene/GameObject.h"

// The errors of content that could not be loaded, over everything else on the screen, built in
// code: it has to show when the content itself is what is broken.
class ContentErrorOverlay {
 public:
  explicit ContentErrorOverlay(host::Engine& engine) : engine_(engine) {}

  // Replaces what is shown; the lines are wrapped to the screen's width.
  void Show(const std::vector<std::string>& errors);
  void Hide();
  bool IsShown() const { return root_.IsPresent(); }
  // The lines on screen, top to bottom.
  std::vector<std::string> Lines() const;

 private:
  host::Engine& engine_;
  host::Ref<host::GameObject> root_;
};
