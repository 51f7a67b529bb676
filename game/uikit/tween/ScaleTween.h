#pragma once

#include "game/uikit/tween/TransformValues.h"
#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"

namespace TweenComponents {

// The scale kinds: a transform's or a UI rectangle's local scale.
template <class Kind, class TargetType>
class ScaleTween : public ValueTween<Kind, LocalScaleOf<TargetType>> {
 public:
  host::Vector3 StartScale;
  host::Vector3 FinishScale;
  // Read by no step: the designer-set finish scale always holds.
  bool SetCurrentScaleAsFinishValue = false;
  host::Ref<TargetType> TransformToChange;

  static constexpr auto kTarget = &ScaleTween::TransformToChange;
  static constexpr auto kStart = &ScaleTween::StartScale;
  static constexpr auto kFinish = &ScaleTween::FinishScale;
  static constexpr auto kCurrentAsFinish = &ScaleTween::SetCurrentScaleAsFinishValue;
};

}  // namespace TweenComponents
