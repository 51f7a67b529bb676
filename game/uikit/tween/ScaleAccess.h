#pragma once

#include <string>

#include "host/math/Vector3.h"
#include "host/scene/Transform.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"

namespace host::tween {
class TweenManager;
}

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

}  // namespace TweenComponents
