#include "host/ui/SliderDrag.h"

#include "host/math/Mathf.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

namespace host::ui {

void SliderDrag::OnCreate() { slider_ = GetComponent<Slider>(); }

void SliderDrag::OnPointerDown(const PointerEventData& eventData) { Follow(eventData); }

// Moves reach the element that took the press, so the drag goes on beyond the rectangle's ends.
void SliderDrag::OnPointerMove(const PointerEventData& eventData) {
  if (eventData.pointerPress.Get() == &GameObject()) Follow(eventData);
}

void SliderDrag::Follow(const PointerEventData& eventData) {
  Slider* slider = slider_.Get();
  auto* rect = GetComponent<RectTransform>();
  if (slider == nullptr || rect == nullptr || !slider->IsInteractable()) return;
  const auto corners = rect->WorldCorners();
  const float left = corners[0].x;
  const float width = corners[3].x - left;
  if (width <= 0.0f) return;
  slider->SetNormalizedValue(Mathf::Clamp01((eventData.position.x - left) / width));
}

}  // namespace host::ui
