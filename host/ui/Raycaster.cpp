/*
 * Finds the object a screen point hits by going through the canvases from the last drawn to the
 * first and stopping at the first hit. Each canvas carries a note, tied to its subtree version, of
 * whether anything in it could take the pointer, so a canvas without such components is passed
 * over cheaply. In the others FindTopmost searches, and a lambda judges each object.
 */
#include "host/ui/Raycaster.h"

#include <vector>

#include "host/ui/CanvasRegistry.h"
#include "host/ui/CanvasTraversal.h"
#include "host/ui/Graphic.h"
#include "host/ui/PointerHandlers.h"
#include "host/ui/RectTransform.h"

namespace host::ui {

namespace {

// Whatever its state: a graphic that is a raycast target, or a handler of pointer events.
bool CouldTakePointer(const Component& component) {
  // A graphic is judged by its flag alone, even if it also implements a handler.
  if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) return graphic->RaycastTarget();
  return dynamic_cast<const IPointerDownHandler*>(&component) != nullptr ||
         dynamic_cast<const IPointerUpHandler*>(&component) != nullptr ||
         dynamic_cast<const IPointerMoveHandler*>(&component) != nullptr ||
         dynamic_cast<const IPointerClickHandler*>(&component) != nullptr;
}

// A graphic can refuse a point, such as one in an image's hole; a handler that is no graphic takes
// any point the rectangle test let through.
bool TakesPointer(const Component& component, Vector2 screenPoint) {
  if (!component.IsActiveAndEnabled() || !CouldTakePointer(component)) return false;
  const auto* graphic = dynamic_cast<const Graphic*>(&component);
  return graphic == nullptr || graphic->IsRaycastLocationValid(screenPoint);
}

// Inactive objects too: activating one changes no version.
bool SubtreeCouldTakePointer(const host::GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (CouldTakePointer(object.ComponentAt(i))) return true;
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (SubtreeCouldTakePointer(object.Child(i))) return true;
  }
  return false;
}

bool CanvasCouldTakePointer(const Canvas& canvas) {
  Canvas::PointerTargetsNote& note = canvas.pointerTargets;
  const std::uint64_t version = canvas.GameObject().SubtreeVersion();
  // Walks the subtree only when the version has moved on. Whatever CouldTakePointer reads must
  // therefore change the version, as SetRaycastTarget sees to by marking the subtree changed.
  if (note.subtreeVersion != version) note = {version, SubtreeCouldTakePointer(canvas.GameObject())};
  return note.any;
}

bool TakesPointer(const host::GameObject& object, Vector2 screenPoint) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (TakesPointer(object.ComponentAt(i), screenPoint)) return true;
  }
  return false;
}

}  // namespace

host::GameObject* RaycastTopmost(CanvasRegistry& canvases, Vector2 screenPoint) {
  // The rectangle test first: it rules out most elements at less cost than asking their components.
  const auto accepts = [screenPoint](const host::GameObject& object, const GroupState& state) {
    if (!state.blocksRaycasts) return false;
    const auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr && rect->ContainsScreenPoint(screenPoint) && TakesPointer(object, screenPoint);
  };
  const std::vector<Canvas*>& ordered = canvases.InDrawingOrder();
  // Counts down because the last drawn lies on top; the unsigned index is tested before use, so an
  // empty list is fine too.
  for (std::size_t i = ordered.size(); i-- > 0;) {
    const Canvas& canvas = *ordered[i];
    if (!CanvasCouldTakePointer(canvas)) continue;
    if (host::GameObject* hit = detail::FindTopmost(canvas.GameObject(), detail::InheritedBy(canvas), accepts)) {
      return hit;
    }
  }
  return nullptr;
}

}  // namespace host::ui
