#pragma once

#include <string>

#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Transform.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"

namespace TweenComponents {

// The local scale of the transform of a target component (a transform or a UI rectangle); the
// scale kinds run on unscaled time and keep the designer's finish value.
template <class TargetType>
struct LocalScaleOf {
  using Target = TargetType;
  using Value = host::Vector3;
  static constexpr bool kTakesCurrentAsFinish = false;
  static constexpr bool kUnscaled = true;
  static host::Vector3 Read(const Target& target) { return TransformOf(target).LocalScale(); }
  static void Write(Target& target, host::Vector3 scale) { TransformOf(target).SetLocalScale(scale); }
  static host::tween::Tween TweenTo(host::tween::TweenManager&, Target& target, host::Vector3 scale, float duration) {
    return host::tween::Scale(TransformOf(target), scale, duration);
  }
  static std::string MissingTargetMessage(const std::string&) { return {}; }

 private:
  // Through the component base: a transform's own name for it is its constructor.
  static host::Transform& TransformOf(const Target& target) {
    return static_cast<const host::Component&>(target).Transform();
  }
};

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
