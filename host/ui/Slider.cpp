/*
 * Stores the value exactly as set and applies range and rounding on each read, so the fill and the
 * change event both work from the effective value.
 */
#include "host/ui/Slider.h"

#include "host/math/Mathf.h"
#include "host/ui/RectTransform.h"

namespace host::ui {

float Slider::Value() const {
  const float value = Mathf::Clamp(value_, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
  return wholeNumbers ? Mathf::Round(value) : value;
}

float Slider::NormalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, Value()); }

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue, maxValue, value)); }

void Slider::OnEnable() { UpdateFill(); }

void Slider::Set(float value, bool notify) {
  const float before = Value();
  value_ = value;
  UpdateFill();
  // Compares effective values: with a range of 0 to 1, setting 5 while at 1 raises nothing.
  if (notify && Value() != before) onValueChanged.Raise(Value());
}

void Slider::UpdateFill() const {
  ui::RectTransform* fill = fillRect.Get();
  if (fill == nullptr) return;
  fill->SetAnchorMin(Vector2::Zero());
  fill->SetAnchorMax({NormalizedValue(), 1.0f});
}

}  // namespace host::ui
