#pragma once

#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/scene/GameObject.h"

namespace host::ui {

class EventSystem;

// One pointer as the event system sees it at one of its events.
struct PointerEventData {
  // A fresh event of that event system (or of none), at (0, 0).
  explicit PointerEventData(EventSystem* eventSystem);

  Ref<ui::EventSystem> eventSystem;
  int pointerId = 0;
  // Screen pixels from the bottom left.
  Vector2 position;
  // Since this pointer's previous event.
  Vector2 delta;
  Vector2 pressPosition;
  // The topmost element under the pointer that takes pointer events, if any.
  Ref<host::GameObject> pointerCurrentRaycast;
  // The element that took the press; it gets the release wherever the pointer is by then.
  Ref<host::GameObject> pointerPress;
  // The click handler under the press; a release over the same one clicks it.
  Ref<host::GameObject> pointerClick;
};

}  // namespace host::ui
