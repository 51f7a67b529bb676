/*
 * Tweens a slider's value by plugging two parts into ValueTween: an accessor that reads, writes
 * and tweens the value, and a component that holds the designer's fields. ValueTween reaches those
 * fields through the member pointers.
 */
#pragma once

#include <string>

#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/ui/Slider.h"

namespace TweenComponents {

struct SliderValue {
  using Target = host::ui::Slider;
  using Value = float;
  // With SetCurrentAsFinishValue on, a slider found at 0.7 on creation gets 0.7 as its
  // FinishValue.
  static constexpr bool kTakesCurrentAsFinish = true;
  static constexpr bool kUnscaled = false;
  static float Read(const Target& slider) { return slider.Value(); }
  static void Write(Target& slider, float value) { slider.SetValue(value); }
  // The tween works through a guarded reference, so it may outlive the slider.
  static host::tween::Tween TweenTo(host::tween::TweenManager& manager, Target& slider, float value, float duration) {
    return GuardedTween(manager, slider, &Read, &Write, value, duration);
  }
  static std::string MissingTargetMessage(const std::string& objectName) {
    return "There`s no slider for " + objectName + " tween!";
  }
};

// Tweens a slider's value.
class SliderValueTween final : public ValueTween<SliderValueTween, SliderValue> {
 public:
  float StartValue = 0.0f;
  float FinishValue = 0.0f;
  bool SetCurrentAsFinishValue = false;
  host::Ref<host::ui::Slider> Slider;

  // These pointers have to stay below the fields they name, which must already be declared here.
  static constexpr auto kTarget = &SliderValueTween::Slider;
  static constexpr auto kStart = &SliderValueTween::StartValue;
  static constexpr auto kFinish = &SliderValueTween::FinishValue;
  static constexpr auto kCurrentAsFinish = &SliderValueTween::SetCurrentAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

}  // namespace TweenComponents
