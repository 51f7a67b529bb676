#pragma once

#include <string>

#include "game/uikit/tween/ValueTween.h"
#include "host/math/Vector3.h"
#include "host/scene/Transform.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"
#include "host/ui/RectTransform.h"

namespace TweenComponents {

// The transform of a target component, through the component base: a transform's own name for
// it is its constructor.
template <class Target>
host::Transform& TransformOf(const Target& target) {
  return static_cast<const host::Component&>(target).Transform();
}

// What the transform kinds share: they log nothing when their target is missing.
template <class TargetType, bool TakesCurrentAsFinish, bool Unscaled>
struct TransformValue {
  using Target = TargetType;
  using Value = host::Vector3;
  static constexpr bool kTakesCurrentAsFinish = TakesCurrentAsFinish;
  static constexpr bool kUnscaled = Unscaled;
  static std::string MissingTargetMessage(const std::string&) { return {}; }
};

// The local scale of a transform or a UI rectangle, on unscaled time; the designer's finish
// value always holds.
template <class TargetType>
struct LocalScaleOf : TransformValue<TargetType, false, true> {
  static host::Vector3 Read(const TargetType& target) { return TransformOf(target).LocalScale(); }
  static void Write(TargetType& target, host::Vector3 scale) { TransformOf(target).SetLocalScale(scale); }
  static host::tween::Tween TweenTo(host::tween::TweenManager&, TargetType& target, host::Vector3 scale,
                                    float duration) {
    return host::tween::Scale(TransformOf(target), scale, duration);
  }
};

struct LocalPositionOf : TransformValue<host::Transform, true, false> {
  static host::Vector3 Read(const host::Transform& target) { return target.LocalPosition(); }
  static void Write(host::Transform& target, host::Vector3 position) { target.SetLocalPosition(position); }
  static host::tween::Tween TweenTo(host::tween::TweenManager&, host::Transform& target, host::Vector3 position,
                                    float duration) {
    return host::tween::LocalMove(target, position, duration);
  }
};

// The anchored position as (x, y, 0); z is ignored when applied.
struct AnchoredPositionOf : TransformValue<host::ui::RectTransform, true, false> {
  static host::Vector3 Read(const host::ui::RectTransform& target) {
    const host::Vector2 position = target.AnchoredPosition();
    return {position.x, position.y, 0.0f};
  }
  static void Write(host::ui::RectTransform& target, host::Vector3 position) {
    target.SetAnchoredPosition({position.x, position.y});
  }
  static host::tween::Tween TweenTo(host::tween::TweenManager& manager, host::ui::RectTransform& target,
                                    host::Vector3 position, float duration) {
    return GuardedTween(manager, target, &Read, &Write, position, duration);
  }
};

// The local rotation as Euler angles in degrees, each from 0 to 360, turned the short way.
struct LocalRotationOf : TransformValue<host::Transform, true, false> {
  static host::Vector3 Read(const host::Transform& target) { return target.LocalEulerAngles(); }
  static void Write(host::Transform& target, host::Vector3 degrees) { target.SetLocalEulerAngles(degrees); }
  static host::tween::Tween TweenTo(host::tween::TweenManager&, host::Transform& target, host::Vector3 degrees,
                                    float duration) {
    return host::tween::LocalRotate(target, degrees, duration, host::tween::RotateMode::ShortWay);
  }
};

}  // namespace TweenComponents
