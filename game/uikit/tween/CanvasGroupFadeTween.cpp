#include "game/uikit/tween/CanvasGroupFadeTween.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

host::tween::Tween CanvasGroupAlpha::TweenTo(host::tween::TweenManager& manager, Target& group, float alpha,
                                             float duration) {
  const host::Ref<Target> target(group);
  return manager.To([target] { return target ? target->alpha : 0.0f; },
                    [target](float value) {
                      if (target) target->alpha = value;
                    },
                    alpha, duration);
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
