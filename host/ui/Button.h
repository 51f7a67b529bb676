#pragma once

#include "host/core/Event.h"
#include "host/ui/PointerHandlers.h"
#include "host/ui/Selectable.h"

namespace host::ui {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  // Raised on a click while the button is interactable.
  Event<> onClick;

  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace host::ui
