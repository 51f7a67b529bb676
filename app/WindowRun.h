#pragma once

#include "app/Options.h"

// A run in a window, drawn by the renderer, until the window is closed or Escape is pressed.
// Frames last the real time between them, or 1/60 s when the run is recorded or ends in a
// screenshot (or with --fast); they come at the display's refresh rate or --fps, and --fast runs
// them as fast as they go. Throws std::runtime_error when no window can be opened.
void RunInWindow(const Options& options);
