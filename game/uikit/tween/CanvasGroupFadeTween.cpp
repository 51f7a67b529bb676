#include "game/uikit/tween/CanvasGroupFadeTween.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

host::tween::Tween CanvasGroupAlpha::TweenTo(host::tween::TweenManager& manager, Target& group, float alpha,
                                             float duration) {
  return GuardedTween(manager, group, &Read, &Write, alpha, duration);
}

void CanvasGroupFadeTween::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<CanvasGroupFadeTween>("TweenComponents::CanvasGroupFadeTween")
      .Base<TweenBase>()
      .Field("StartAlpha", &CanvasGroupFadeTween::StartAlpha)
      .Field("EndAlpha", &CanvasGroupFadeTween::EndAlpha)
      .Field("SetCurrentAlphaAsFinishValue", &CanvasGroupFadeTween::SetCurrentAlphaAsFinishValue)
      .Field("TargetCanvasGroup", &CanvasGroupFadeTween::TargetCanvasGroup);
}

}  // namespace TweenComponents
