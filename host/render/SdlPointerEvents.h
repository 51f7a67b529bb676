#pragma once

#include <SDL2/SDL_events.h>

#include <optional>

#include "host/ui/PointerInput.h"

namespace host::render {

// The window's size in screen coordinates, which SDL's mouse events use, and in pixels, which the UI uses.
struct PointerSpace {
  int windowWidth = 0;
  int windowHeight = 0;
  int drawableWidth = 0;
  int drawableHeight = 0;
};

// The pointer event an SDL event stands for, at drawable pixels from the bottom left: the left mouse button as
// the mouse pointer (moves only while it is held), and each finger as a pointer of its own. Mouse events that SDL
// makes from touches are none, so a touch screen reaches the UI once, as touches.
std::optional<ui::PointerInputEvent> ToPointerEvent(const SDL_Event& event, const PointerSpace& space);

}  // namespace host::render
