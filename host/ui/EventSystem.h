#pragma once

#include <vector>

#include "host/scene/Component.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/PointerInput.h"

namespace host::ui {

// Turns the pointer input into UI events: a press goes to the topmost element under the pointer that takes it,
// a move to the element that took the press while pressed (otherwise to the element under the pointer), a release
// to the element that took the press, and a release over the click handler that was under the press is a click. Only the current event system of an engine (of those enabled,
// the one enabled first) receives the input; the others wait.
class EventSystem final : public Component {
 public:
  // None when no event system is enabled.
  static EventSystem* Current(host::Engine& engine);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  friend class PointerInput;

  void Process(const PointerInputEvent& event);
  void Press(PointerEventData& pointer);
  void Release(PointerEventData& pointer);
  PointerEventData& Pointer(int pointerId);
  // Calls the handler on each enabled component of the object that implements it; a handler's error is logged.
  template <class Handler>
  void Send(host::GameObject& object, const PointerEventData& pointer, void (Handler::*handle)(const PointerEventData&),
            const char* name);

  std::vector<PointerEventData> pointers_;
};

}  // namespace host::ui
