#pragma once

#include "host/scene/Component.h"

namespace host::ui {

// What the canvas groups over an element allow it.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Clicks need every group interactable and visible.
  bool AllowsClicks() const { return interactable && alpha > 0.0f; }
};

// Fades, locks and lets pointers through a whole subtree of UI elements at once.
class CanvasGroup final : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // The groups above this one have no say in its subtree.
  bool ignoreParentGroups = false;

  // The state under this object's own enabled groups, given what the groups above allow.
  static GroupState Apply(const host::GameObject& object, GroupState inherited);
  // The state of an element from every group over it, its own object's included.
  static GroupState EffectiveFor(const host::GameObject& object);

 protected:
  bool TakesFrameSteps() const override { return false; }
};

}  // namespace host::ui
