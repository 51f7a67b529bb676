/*
 * Gives a graphic's object a rectangle on creation and reports real changes of the raycast flag.
 */
#include "host/ui/Graphic.h"

#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host::ui {

ui::RectTransform& Graphic::RectTransform() const { return ui::RectTransform::Require(GameObject()); }

void Graphic::OnCreate() { ui::RectTransform::Require(GameObject()); }

void Graphic::SetRaycastTarget(bool raycastTarget) {
  if (raycastTarget == raycastTarget_) return;
  raycastTarget_ = raycastTarget;
  // The raycaster's note for a canvas holds only while the subtree version stands.
  GameObject().MarkSubtreeChanged();
}

}  // namespace host::ui
