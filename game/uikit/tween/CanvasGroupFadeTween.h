/*
 * Fades a canvas group by splitting the work in two: a stateless access struct knows how to read,
 * write and tween the alpha, and a component holds the designer's fields. The component passes
 * itself and the struct to ValueTween, which supplies the behaviour common to value kinds.
 */
#pragma once

#include <string>

#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/ui/CanvasGroup.h"

namespace TweenComponents {

struct CanvasGroupAlpha {
  using Target = host::ui::CanvasGroup;
  using Value = float;
  // Lets the component's flag have an effect; the scale kinds set this to false and ignore theirs.
  static constexpr bool kTakesCurrentAsFinish = true;
  // The fade follows scaled game time, unlike the image alpha fade.
  static constexpr bool kUnscaled = false;
  static float Read(const Target& group) { return group.alpha; }
  static void Write(Target& group, float alpha) { group.alpha = alpha; }
  static host::tween::Tween TweenTo(host::tween::TweenManager& manager, Target& group, float alpha, float duration);
  static std::string MissingTargetMessage(const std::string& objectName) { return MissingImageMessage(objectName); }
};

// Fades a canvas group's alpha.
class CanvasGroupFadeTween final : public ValueTween<CanvasGroupFadeTween, CanvasGroupAlpha> {
 public:
  float StartAlpha = 0.0f;
  float EndAlpha = 0.0f;
  bool SetCurrentAlphaAsFinishValue = false;
  host::Ref<host::ui::CanvasGroup> TargetCanvasGroup;

  // Pointers to members give the base fixed names for fields that are called something different
  // in each kind.
  static constexpr auto kTarget = &CanvasGroupFadeTween::TargetCanvasGroup;
  static constexpr auto kStart = &CanvasGroupFadeTween::StartAlpha;
  static constexpr auto kFinish = &CanvasGroupFadeTween::EndAlpha;
  static constexpr auto kCurrentAsFinish = &CanvasGroupFadeTween::SetCurrentAlphaAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

}  // namespace TweenComponents
