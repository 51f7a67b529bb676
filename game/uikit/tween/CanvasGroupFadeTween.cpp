/*
 * Builds the canvas group's alpha tween from the access struct's own Read and Write, and registers
 * the component.
 */
#include "game/uikit/tween/CanvasGroupFadeTween.h"

#include "game/uikit/tween/ValueTweenRegistration.h"

namespace TweenComponents {

host::tween::Tween CanvasGroupAlpha::TweenTo(host::tween::TweenManager& manager, Target& group, float alpha,
                                             float duration) {
  return GuardedTween(manager, group, &Read, &Write, alpha, duration);
}

void CanvasGroupFadeTween::RegisterType(host::content::TypeRegistry& registry) {
  // The names run start, finish, current-as-finish flag, target, the same order the image and
  // position kinds use.
  RegisterValueKind<CanvasGroupFadeTween>(
      registry, "TweenComponents::CanvasGroupFadeTween",
      {"StartAlpha", "EndAlpha", "SetCurrentAlphaAsFinishValue", "TargetCanvasGroup"});
}

}  // namespace TweenComponents
