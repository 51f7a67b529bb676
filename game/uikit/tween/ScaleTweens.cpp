/*
 * Registers the transform and UI rectangle scale kinds through the shared value-kind helper, with
 * one list of field names for both.
 */
#include "game/uikit/tween/ScaleTweens.h"

#include "game/uikit/tween/ValueTweenRegistration.h"

namespace TweenComponents {

namespace {
// The flag in third place is registered like the others, although the scale kinds keep the
// designer's finish scale whatever it holds.
constexpr ValueKindFieldNames kScaleFields{"StartScale", "FinishScale", "SetCurrentScaleAsFinishValue",
                                           "TransformToChange"};
}  // namespace

void ChangeScaleTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangeScaleTween>(registry, "TweenComponents::ChangeScaleTween", kScaleFields);
}

void ChangeScaleRectTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangeScaleRectTween>(registry, "TweenComponents::ChangeScaleRectTween", kScaleFields);
}

}  // namespace TweenComponents
