/*
 * Turns a pointer click on an interactable button into the engine-wide click event, then its own.
 */
#include "host/ui/Button.h"

#include "host/Engine.h"
#include "host/ui/ControlClicks.h"

namespace host::ui {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  Engine().Service<ControlClicks>().OnClicked.Raise();
  onClick.Raise();
}

}  // namespace host::ui
