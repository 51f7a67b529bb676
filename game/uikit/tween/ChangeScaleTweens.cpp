/*
 * Registers the transform and UI rectangle scale kinds through one template, because their fields
 * share names but belong to separate classes.
 */
#include "game/uikit/tween/ChangeScaleRectTween.h"
#include "game/uikit/tween/ChangeScaleTween.h"
#include "host/content/TypeBuilder.h"

namespace TweenComponents {

namespace {
// Kind must declare the four fields named below, or the instantiation fails to compile. The
// keyword before Base is required because the builder's type depends on Kind.
template <class Kind>
void RegisterScaleKind(host::content::TypeRegistry& registry, const char* name) {
  registry.Component<Kind>(name)
      .template Base<TweenBase>()
      .Field("StartScale", &Kind::StartScale)
      .Field("FinishScale", &Kind::FinishScale)
      .Field("SetCurrentScaleAsFinishValue", &Kind::SetCurrentScaleAsFinishValue)
      .Field("TransformToChange", &Kind::TransformToChange);
}
}  // namespace

void ChangeScaleTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterScaleKind<ChangeScaleTween>(registry, "TweenComponents::ChangeScaleTween");
}

void ChangeScaleRectTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterScaleKind<ChangeScaleRectTween>(registry, "TweenComponents::ChangeScaleRectTween");
}

}  // namespace TweenComponents
