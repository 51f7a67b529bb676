/*
 * Turns presses, moves and lifts into queued pointer events and remembers the finger's state
 * between frames. Callers keep the order of press, moves and lift themselves, since none of these
 * methods checks whether the finger is down.
 */
#pragma once

#include <vector>

#include "host/math/Vector2.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"

// The autoplay's one finger: the pointer events it queues for the coming frame, and where it is.
class AutoplayFinger {
 public:
  void Press(std::vector<host::ui::PointerInputEvent>& events, host::Vector2 point) {
    events.push_back({host::ui::PointerAction::Down, kFinger, point});
    down_ = true;
    at_ = point;
  }
  void MoveTo(std::vector<host::ui::PointerInputEvent>& events, host::Vector2 point) {
    // A finger held still queues nothing.
    if (point.x == at_.x && point.y == at_.y) return;
    events.push_back({host::ui::PointerAction::Move, kFinger, point});
    at_ = point;
  }
  void Lift(std::vector<host::ui::PointerInputEvent>& events) {
    // Lifts where the finger last was, so a release elsewhere needs a MoveTo first.
    events.push_back({host::ui::PointerAction::Up, kFinger, at_});
    down_ = false;
  }
  bool IsDown() const { return down_; }

  static host::Vector2 CentreOf(const host::ui::RectTransform& rect) {
    // The midpoint of two opposite corners: (10, 20) and (30, 60) give (20, 40).
    const auto corners = rect.WorldCorners();
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
  }

 private:
  static constexpr int kFinger = 0;

  bool down_ = false;
  host::Vector2 at_;
};
