#pragma once

#include "host/scene/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"

namespace host::ui::detail {

// The groups over a canvas's own object.
inline GroupState InheritedBy(const Canvas& canvas) {
  const host::GameObject* parent = canvas.GameObject().Parent();
  return parent != nullptr ? CanvasGroup::EffectiveFor(*parent) : GroupState{};
}

// Visits every active object of a subtree in drawing order: parents before their children, children in order.
template <class Visit>
void VisitInDrawingOrder(const host::GameObject& object, const GroupState& inherited, Visit& visit) {
  if (!object.ActiveInHierarchy()) return;
  const GroupState state = CanvasGroup::Apply(object, inherited);
  visit(object, state);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) VisitInDrawingOrder(object.Child(i), state, visit);
}

// The last object in drawing order, so the one drawn on top, that `accepts`; none when no object does.
template <class Accept>
host::GameObject* FindTopmost(host::GameObject& object, const GroupState& inherited, Accept& accepts) {
  if (!object.ActiveInHierarchy()) return nullptr;
  const GroupState state = CanvasGroup::Apply(object, inherited);
  for (std::size_t i = object.ChildCount(); i-- > 0;) {
    if (host::GameObject* found = FindTopmost(object.Child(i), state, accepts)) return found;
  }
  return accepts(object, state) ? &object : nullptr;
}

}  // namespace host::ui::detail
