/*
 * Turns each queued pointer event into calls on component handlers, using state kept per pointer.
 * Process refreshes the position, delta and raycast first, because Press and Release read them.
 * Press records which objects the later moves, the release and the click refer to, and Release
 * uses these records and then clears them. Only while enabled is the component in the list from
 * which PointerInput picks its receiver.
 */
#include "host/ui/EventSystem.h"

#include <fmt/format.h>

#include <exception>

#include "host/Engine.h"
#include "host/ui/CanvasRegistry.h"
#include "host/ui/PointerHandlers.h"
#include "host/ui/Raycaster.h"

namespace host::ui {

namespace {

// A disabled component does not count, so FindHandler climbs past an object whose only handler is
// switched off.
template <class Handler>
bool HasHandler(const host::GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const Component& component = object.ComponentAt(i);
    if (component.IsActiveAndEnabled() && dynamic_cast<const Handler*>(&component) != nullptr) return true;
  }
  return false;
}

// The element itself or its nearest ancestor with the handler.
template <class Handler>
host::GameObject* FindHandler(host::GameObject* element) {
  for (host::GameObject* object = element; object != nullptr; object = object->Parent()) {
    if (HasHandler<Handler>(*object)) return object;
  }
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current(host::Engine& engine) { return engine.Service<PointerInput>().CurrentEventSystem(); }

// Pointer hands out references into this vector; the room kept here lets that many entries be
// added without moving the others.
void EventSystem::OnCreate() { pointers_.reserve(PointerInput::kReservedPointers); }

void EventSystem::OnEnable() { Engine().Service<PointerInput>().Register(*this); }

void EventSystem::OnDisable() { Engine().Service<PointerInput>().Unregister(*this); }

void EventSystem::Process(const PointerInputEvent& event) {
  PointerEventData& pointer = Pointer(event.pointerId);
  // Needs the old position, so it comes before the overwrite: a move from (10, 5) to (14, 5) gives
  // (4, 0). A press starts at zero, since a touch may land far from where its pointer last was.
  pointer.delta = event.action == PointerAction::Down ? Vector2::Zero() : event.position - pointer.position;
  pointer.position = event.position;
  pointer.pointerCurrentRaycast = RaycastTopmost(Engine().Service<CanvasRegistry>(), event.position);
  switch (event.action) {
    case PointerAction::Down:
      Press(pointer);
      break;
    case PointerAction::Move: {
      // A drag keeps reaching the element that took its press while the finger passes over others.
      host::GameObject* source =
          pointer.pointerPress.IsPresent() ? pointer.pointerPress.Get() : pointer.pointerCurrentRaycast.Get();
      if (host::GameObject* target = FindHandler<IPointerMoveHandler>(source)) {
        Send(*target, pointer, &IPointerMoveHandler::OnPointerMove, "OnPointerMove");
      }
      break;
    }
    case PointerAction::Up:
      Release(pointer);
      break;
  }
}

void EventSystem::Press(PointerEventData& pointer) {
  pointer.pressPosition = pointer.position;
  host::GameObject* under = pointer.pointerCurrentRaycast.Get();
  host::GameObject* downTarget = FindHandler<IPointerDownHandler>(under);
  host::GameObject* clickTarget = FindHandler<IPointerClickHandler>(under);
  // The click handler's object stands in when nothing takes the press itself. The two can differ:
  // a down handler on a child of a clickable parent makes the child the press and the parent the
  // click.
  pointer.pointerPress = downTarget != nullptr ? downTarget : clickTarget;
  pointer.pointerClick = clickTarget;
  if (downTarget != nullptr) Send(*downTarget, pointer, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
}

void EventSystem::Release(PointerEventData& pointer) {
  if (host::GameObject* pressed = pointer.pointerPress.Get()) {
    Send(*pressed, pointer, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
  }
  host::GameObject* clickTarget = pointer.pointerClick.Get();
  // The handler is looked up afresh, so a release over another child of the same clickable parent
  // still clicks.
  if (clickTarget != nullptr && FindHandler<IPointerClickHandler>(pointer.pointerCurrentRaycast.Get()) == clickTarget) {
    Send(*clickTarget, pointer, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
  }
  // Cleared after the handlers, which can still read both; later moves then go by the element
  // under the pointer.
  pointer.pointerPress.Reset();
  pointer.pointerClick.Reset();
}

// Entries stay after a release, so an id that comes back finds its old record.
PointerEventData& EventSystem::Pointer(int pointerId) {
  for (PointerEventData& pointer : pointers_) {
    if (pointer.pointerId == pointerId) return pointer;
  }
  PointerEventData& added = pointers_.emplace_back(this);
  added.pointerId = pointerId;
  return added;
}

template <class Handler>
void EventSystem::Send(host::GameObject& object, const PointerEventData& pointer,
                       void (Handler::*handle)(const PointerEventData&), const char* name) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    auto* handler = dynamic_cast<Handler*>(&component);
    // Tested right before the call, so a component that an earlier handler disabled is skipped.
    if (handler == nullptr || !component.IsActiveAndEnabled()) continue;
    // Caught per component: a handler that throws keeps neither the next one from its call nor
    // Release from clearing its targets.
    try {
      (handler->*handle)(pointer);
    } catch (const std::exception& error) {
      Engine().Log().Error(fmt::format("Unhandled error in {} of '{}': {}", name, object.Name(), error.what()));
    } catch (...) {
      Engine().Log().Error(fmt::format("Unhandled error in {} of '{}'", name, object.Name()));
    }
  }
}

}  // namespace host::ui
