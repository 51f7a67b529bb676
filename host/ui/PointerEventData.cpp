/*
 * Builds a pointer record that differs from the defaults only in its event system.
 */
#include "host/ui/PointerEventData.h"

#include "host/ui/EventSystem.h"

namespace host::ui {

PointerEventData::PointerEventData(EventSystem* system) : eventSystem(system) {}

}  // namespace host::ui
