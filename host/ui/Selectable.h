#pragma once

#include "host/scene/Component.h"

namespace host::ui {

// Base of the controls a player operates.
class Selectable : public Component {
 public:
  bool interactable = true;

  // Enabled, active, interactable, and every canvas group over it interactable and visible.
  bool IsInteractable() const;

 protected:
  Selectable() = default;
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }
};

}  // namespace host::ui
