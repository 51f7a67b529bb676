#pragma once

#include <vector>

#include "host/ui/PointerInput.h"

// Where the pointer input of a run comes from: the window's events, a recording, or a bot.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the pointer events that reach the game at the start of frame `frame` (from 1 on).
  // False when the run ends before that frame.
  virtual bool Read(int frame, std::vector<host::ui::PointerInputEvent>& events) = 0;
};
