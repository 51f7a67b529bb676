/*
 * Translates SDL mouse and finger events into the UI's pointer events. ToPointerEvent filters by
 * event type and button, then one of two helpers turns the position into drawable pixels with y
 * running upwards. It keeps no state between calls, so the caller passes the current sizes each
 * time.
 */
#include "host/render/SdlPointerEvents.h"

#include <SDL2/SDL_touch.h>

namespace host::render {

namespace {

// A mouse position names a pixel; its centre stands for it.
Vector2 FromMouse(int x, int y, const PointerSpace& space) {
  // The two sizes differ on high-density displays. With a window of 800x600 and a drawable of
  // 1600x1200, the scale is 2 and mouse (0, 0) becomes (1, 1199).
  const float scaleX = static_cast<float>(space.drawableWidth) / static_cast<float>(space.windowWidth);
  const float scaleY = static_cast<float>(space.drawableHeight) / static_cast<float>(space.windowHeight);
  return {(static_cast<float>(x) + 0.5f) * scaleX,
          static_cast<float>(space.drawableHeight) - (static_cast<float>(y) + 0.5f) * scaleY};
}

Vector2 FromFinger(const SDL_TouchFingerEvent& finger, const PointerSpace& space) {
  // SDL gives finger positions as fractions of the window from the top left, so (0.5, 0.25) on
  // 1600x1200 becomes (800, 900).
  return {finger.x * static_cast<float>(space.drawableWidth),
          (1.0f - finger.y) * static_cast<float>(space.drawableHeight)};
}

// Finger ids are non-negative in practice; the mask keeps them clear of the mouse's id.
int PointerIdOf(SDL_FingerID finger) { return static_cast<int>(finger & 0x7FFFFFFF); }

std::optional<ui::PointerAction> FingerAction(Uint32 type) {
  switch (type) {
    case SDL_FINGERDOWN:
      return ui::PointerAction::Down;
    case SDL_FINGERMOTION:
      return ui::PointerAction::Move;
    case SDL_FINGERUP:
      return ui::PointerAction::Up;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<ui::PointerInputEvent> ToPointerEvent(const SDL_Event& event, const PointerSpace& space) {
  // Guards the divisions in FromMouse; finger events are dropped as well while the window has no
  // size.
  if (space.windowWidth <= 0 || space.windowHeight <= 0) return std::nullopt;
  constexpr int mouse = ui::PointerInput::kMousePointerId;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& button = event.button;
      if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
      const auto action = event.type == SDL_MOUSEBUTTONDOWN ? ui::PointerAction::Down : ui::PointerAction::Up;
      return ui::PointerInputEvent{action, mouse, FromMouse(button.x, button.y, space)};
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& motion = event.motion;
      // The state mask tells which buttons are held during the motion, so no press has to be
      // remembered here.
      if (motion.which == SDL_TOUCH_MOUSEID || (motion.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
      return ui::PointerInputEvent{ui::PointerAction::Move, mouse, FromMouse(motion.x, motion.y, space)};
    }
    default:
      // SDL_Event is a union: tfinger may be read only once FingerAction has recognised the type.
      if (const auto action = FingerAction(event.type)) {
        return ui::PointerInputEvent{*action, PointerIdOf(event.tfinger.fingerId), FromFinger(event.tfinger, space)};
      }
      return std::nullopt;
  }
}

}  // namespace host::render
