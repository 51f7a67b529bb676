#pragma once

#include "game/uikit/tween/TransformValues.h"
#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"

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

// Scales a transform, on unscaled time.
class ChangeScaleTween final : public ScaleTween<ChangeScaleTween, host::Transform> {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);
};

// Scales a UI rectangle, on unscaled time; without a rectangle it refuses every execution.
class ChangeScaleRectTween final : public ScaleTween<ChangeScaleRectTween, host::ui::RectTransform> {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);
};

// The position kinds: a transform's local position or a UI rectangle's anchored position.
template <class Kind, class Access>
class PositionTween : public ValueTween<Kind, Access> {
 public:
  host::Vector3 StartPosition;
  host::Vector3 FinishPosition;
  bool SetCurrentPositionAsFinishValue = false;
  host::Ref<typename Access::Target> TransformToChange;

  static constexpr auto kTarget = &PositionTween::TransformToChange;
  static constexpr auto kStart = &PositionTween::StartPosition;
  static constexpr auto kFinish = &PositionTween::FinishPosition;
  static constexpr auto kCurrentAsFinish = &PositionTween::SetCurrentPositionAsFinishValue;
};

// Moves a transform's local position.
class ChangePositionTween final : public PositionTween<ChangePositionTween, LocalPositionOf> {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);
};

// Moves a UI rectangle's anchored position; without a rectangle it refuses every execution.
class ChangeAnchoredPositionTween final : public PositionTween<ChangeAnchoredPositionTween, AnchoredPositionOf> {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);
};

// Turns a transform's local rotation, as Euler angles in degrees, the short way.
class ChangeRotationTween final : public ValueTween<ChangeRotationTween, LocalRotationOf> {
 public:
  host::Vector3 StartValue;
  host::Vector3 FinishValue;
  bool SetCurrentRotationAsFinishValue = false;
  host::Ref<host::Transform> TransformToChange;

  static constexpr auto kTarget = &ChangeRotationTween::TransformToChange;
  static constexpr auto kStart = &ChangeRotationTween::StartValue;
  static constexpr auto kFinish = &ChangeRotationTween::FinishValue;
  static constexpr auto kCurrentAsFinish = &ChangeRotationTween::SetCurrentRotationAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

}  // namespace TweenComponents
