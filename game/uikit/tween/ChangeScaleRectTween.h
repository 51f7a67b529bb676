#pragma once

#include "game/uikit/tween/ScaleAccess.h"
#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"

namespace TweenComponents {

// Scales a UI rectangle, on unscaled time; without a rectangle it refuses every execution.
class ChangeScaleRectTween final : public ValueTween<ChangeScaleRectTween, LocalScaleOf<host::ui::RectTransform>> {
 public:
  host::Vector3 StartScale;
  host::Vector3 FinishScale;
  // Read by no step: the designer-set finish scale always holds.
  bool SetCurrentScaleAsFinishValue = false;
  host::Ref<host::ui::RectTransform> TransformToChange;

  static constexpr auto kTarget = &ChangeScaleRectTween::TransformToChange;
  static constexpr auto kStart = &ChangeScaleRectTween::StartScale;
  static constexpr auto kFinish = &ChangeScaleRectTween::FinishScale;
  static constexpr auto kCurrentAsFinish = &ChangeScaleRectTween::SetCurrentScaleAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

}  // namespace TweenComponents
