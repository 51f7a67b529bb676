#pragma once

#include "game/uikit/tween/ScaleTween.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"

namespace TweenComponents {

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

}  // namespace TweenComponents
