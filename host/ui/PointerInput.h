#pragma once

#include <vector>

#include "host/math/Vector2.h"

namespace host {
class Engine;
}

namespace host::ui {

class EventSystem;

enum class PointerAction { Down, Move, Up };

struct PointerInputEvent {
  PointerAction action;
  int pointerId;
  Vector2 position;
};

// The pointer input of a run: the platform queues presses, moves and releases (the mouse as pointer
// kMousePointerId, touches by their own ids), and at the pointer-event stage of the next frame they go, in order,
// to the current event system: of those enabled, the one enabled first. With multi-touch off only the first touch is
// reported: while a reported pointer is down, other pointers are ignored until they are released.
class PointerInput {
 public:
  static constexpr int kMousePointerId = -1;
  // Ten fingers and the mouse.
  static constexpr std::size_t kReservedPointers = 11;
  static constexpr std::size_t kReservedEventsPerFrame = 64;

  explicit PointerInput(Engine& engine);
  ~PointerInput();
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  // Positions are screen pixels from the bottom left.
  void QueuePointerDown(int pointerId, Vector2 position) { Queue({PointerAction::Down, pointerId, position}); }
  void QueuePointerMove(int pointerId, Vector2 position) { Queue({PointerAction::Move, pointerId, position}); }
  void QueuePointerUp(int pointerId, Vector2 position) { Queue({PointerAction::Up, pointerId, position}); }
  // Hands an event to the input for its next frame.
  void Queue(const PointerInputEvent& event);

  bool MultiTouchEnabled() const { return multiTouchEnabled_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

  EventSystem* CurrentEventSystem() const;

 private:
  friend class EventSystem;

  void Deliver();
  void Register(EventSystem& eventSystem);
  void Unregister(EventSystem& eventSystem);

  Engine& engine_;
  bool multiTouchEnabled_ = true;
  std::vector<int> pressedPointers_;  // pointers whose press was reported and not yet released
  std::vector<PointerInputEvent> queued_;
  std::vector<PointerInputEvent> delivering_;
  std::vector<EventSystem*> eventSystems_;  // the enabled ones, kept by their enable and disable steps
};

}  // namespace host::ui
