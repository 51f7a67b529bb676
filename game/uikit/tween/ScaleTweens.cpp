#include "game/uikit/tween/ScaleTweens.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

template <class Kind, class TargetType>
void ScaleTween<Kind, TargetType>::RegisterKind(host::content::TypeRegistry& registry, const char* name) {
  registry.Component<Kind>(name)
      .template Base<TweenBase>()
      .Field("StartScale", &ScaleTween::StartScale)
      .Field("FinishScale", &ScaleTween::FinishScale)
      .Field("SetCurrentScaleAsFinishValue", &ScaleTween::SetCurrentScaleAsFinishValue)
      .Field("TransformToChange", &ScaleTween::TransformToChange);
}

void ChangeScaleTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterKind(registry, "TweenComponents::ChangeScaleTween");
}

void ChangeScaleRectTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterKind(registry, "TweenComponents::ChangeScaleRectTween");
}

}  // namespace TweenComponents
