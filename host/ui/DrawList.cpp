/*
 * Rebuilds the flat list of graphics to draw, bottom first, by walking the enabled canvases in
 * order with each object's group state handed down.
 */
#include "host/ui/DrawList.h"

#include "host/ui/CanvasRegistry.h"
#include "host/ui/CanvasTraversal.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace host::ui {

void CollectDrawList(CanvasRegistry& canvases, std::vector<DrawItem>& items) {
  items.clear();
  const auto collect = [&items](const host::GameObject& object, const GroupState& state) {
    // Only this object is passed over; its children are still visited.
    if (object.GetComponent<RectTransform>() == nullptr) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
      if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
      // A graphic at 0.5 under groups at 0.5 is listed with 0.25.
      const float alpha = graphic->color.a * state.alpha;
      if (alpha > 0.0f) items.push_back({graphic, alpha});
    }
  };
  for (const Canvas* canvas : canvases.InDrawingOrder()) {
    detail::VisitInDrawingOrder(canvas->GameObject(), detail::InheritedBy(*canvas), collect);
  }
}

}  // namespace host::ui
