#include "host/ui/PointerInput.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/ui/CanvasRegistry.h"
#include "host/ui/EventSystem.h"

namespace host::ui {

PointerInput::PointerInput(Engine& engine) : engine_(engine) {
  // Room for every finger and a busy frame's events before the first of them comes.
  pressedPointers_.reserve(kReservedPointers);
  queued_.reserve(kReservedEventsPerFrame);
  delivering_.reserve(kReservedEventsPerFrame);
  // Made first, so the canvases are laid out for this frame before its pointer events are delivered.
  engine_.Service<CanvasRegistry>();
  engine_.Stage(FrameStage::PointerEvents).Add(this, &PointerInput::Deliver);
}

PointerInput::~PointerInput() { engine_.Stage(FrameStage::PointerEvents).Remove(this, &PointerInput::Deliver); }

EventSystem* PointerInput::CurrentEventSystem() const {
  const auto current = std::find_if(eventSystems_.begin(), eventSystems_.end(),
                                    [](const EventSystem* system) { return !system->IsDestroyed(); });
  return current != eventSystems_.end() ? *current : nullptr;
}

void PointerInput::Queue(const PointerInputEvent& event) {
  const auto pressed = std::find(pressedPointers_.begin(), pressedPointers_.end(), event.pointerId);
  const bool known = pressed != pressedPointers_.end();
  if (!multiTouchEnabled_ && !known && !pressedPointers_.empty()) return;
  if (event.action == PointerAction::Down && !known) pressedPointers_.push_back(event.pointerId);
  if (event.action == PointerAction::Up && known) pressedPointers_.erase(pressed);
  queued_.push_back(event);
}

void PointerInput::Deliver() {
  // Events a handler queues wait for the next frame.
  std::swap(queued_, delivering_);
  for (const PointerInputEvent& event : delivering_) {
    if (EventSystem* current = CurrentEventSystem()) current->Process(event);
  }
  delivering_.clear();
}

void PointerInput::Register(EventSystem& eventSystem) { eventSystems_.push_back(&eventSystem); }

void PointerInput::Unregister(EventSystem& eventSystem) { std::erase(eventSystems_, &eventSystem); }

}  // namespace host::ui
