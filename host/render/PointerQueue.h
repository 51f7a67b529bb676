#pragma once

#include "host/ui/PointerInput.h"

namespace host::render {

// Hands one pointer event to the run's pointer input, for its next frame.
void QueuePointerEvent(ui::PointerInput& pointers, const ui::PointerInputEvent& event);

}  // namespace host::render
