#include "host/ui/Button.h"

namespace host::ui {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace host::ui
