/*
 * Forwards an event to the queue call that matches its action, with pointer id and position
 * unchanged; a value outside the three cases queues nothing.
 */
#include "host/render/PointerQueue.h"

namespace host::render {

void QueuePointerEvent(ui::PointerInput& pointers, const ui::PointerInputEvent& event) {
  switch (event.action) {
    case ui::PointerAction::Down:
      pointers.QueuePointerDown(event.pointerId, event.position);
      break;
    case ui::PointerAction::Move:
      pointers.QueuePointerMove(event.pointerId, event.position);
      break;
    case ui::PointerAction::Up:
      pointers.QueuePointerUp(event.pointerId, event.position);
      break;
  }
}

}  // namespace host::render
