#pragma once

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/Selectable.h"

namespace host::ui {

class RectTransform;

// A value within a range, shown by a fill rectangle stretched from the left to the value's share of the range.
class Slider final : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Ref<ui::RectTransform> fillRect;
  // Raised with the new value whenever the value changes.
  Event<float> onValueChanged;

  // The value as last set, held within the range as it is now and rounded when whole numbers are asked for,
  // so the fields may be set in any order.
  float Value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float value);

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void UpdateFill() const;

  float value_ = 0.0f;
};

}  // namespace host::ui
