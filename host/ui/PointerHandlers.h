#pragma once

namespace host::ui {

struct PointerEventData;

// Implemented by components of UI elements that take pointer events. An element with any of them takes the
// pointer over its rectangle, like a raycast-target graphic; an event goes to the handlers of the first object
// from the element under the pointer up through its ancestors that has one.

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

// A release goes to the element that took the press.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerMoveHandler {
 public:
  virtual ~IPointerMoveHandler() = default;
  virtual void OnPointerMove(const PointerEventData& eventData) = 0;
};

// A press and a release over the same element.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace host::ui
