/*
 * Registers the tweens that scale, move and turn transforms and UI rectangles. Each hands its
 * content name and four field names to the shared value-kind helper, and kinds with the same
 * fields share one set of names.
 */
#include "game/uikit/tween/TransformValueTweens.h"

#include "game/uikit/tween/ValueTweenRegistration.h"

namespace TweenComponents {

namespace {
// The order is start, finish, current-as-finish switch, target; a swapped pair would tie a name to
// the wrong field.
constexpr ValueKindFieldNames kScaleFields{"StartScale", "FinishScale", "SetCurrentScaleAsFinishValue",
                                           "TransformToChange"};
// One set serves both position kinds, since they inherit the same fields from PositionTween.
constexpr ValueKindFieldNames kPositionFields{"StartPosition", "FinishPosition", "SetCurrentPositionAsFinishValue",
                                              "TransformToChange"};
}  // namespace

void ChangeScaleTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangeScaleTween>(registry, "TweenComponents::ChangeScaleTween", kScaleFields);
}

void ChangeScaleRectTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangeScaleRectTween>(registry, "TweenComponents::ChangeScaleRectTween", kScaleFields);
}

void ChangePositionTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangePositionTween>(registry, "TweenComponents::ChangePositionTween", kPositionFields);
}

void ChangeAnchoredPositionTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangeAnchoredPositionTween>(registry, "TweenComponents::ChangeAnchoredPositionTween",
                                                 kPositionFields);
}

void ChangeRotationTween::RegisterType(host::content::TypeRegistry& registry) {
  // Rotation calls its ends StartValue and FinishValue, so it can't use the sets above.
  RegisterValueKind<ChangeRotationTween>(
      registry, "TweenComponents::ChangeRotationTween",
      {"StartValue", "FinishValue", "SetCurrentRotationAsFinishValue", "TransformToChange"});
}

}  // namespace TweenComponents
