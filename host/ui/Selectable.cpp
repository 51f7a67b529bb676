/*
 * Answers whether a control can be operated right now, and gives its object a rectangle on
 * creation.
 */
#include "host/ui/Selectable.h"

#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

namespace host::ui {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveFor(GameObject()).AllowsClicks();
}

void Selectable::OnCreate() { RectTransform::Require(GameObject()); }

}  // namespace host::ui
