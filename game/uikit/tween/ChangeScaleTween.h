#pragma once

#include "game/uikit/tween/ScaleAccess.h"
#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/scene/Transform.h"

namespace TweenComponents {

// Scales a transform, on unscaled time.
class ChangeScaleTween final : public ValueTween<ChangeScaleTween, LocalScaleOf<host::Transform>> {
 public:
  host::Vector3 StartScale;
  host::Vector3 FinishScale;
  // Read by no step: the designer-set finish scale always holds.
  bool SetCurrentScaleAsFinishValue = false;
  host::Ref<host::Transform> TransformToChange;

  static constexpr auto kTarget = &ChangeScaleTween::TransformToChange;
  static constexpr auto kStart = &ChangeScaleTween::StartScale;
  static constexpr auto kFinish = &ChangeScaleTween::FinishScale;
  static constexpr auto kCurrentAsFinish = &ChangeScaleTween::SetCurrentScaleAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

}  // namespace TweenComponents
