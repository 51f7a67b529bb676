/*
 * Registers the position, anchored position and rotation kinds, each by passing its type name and
 * four field names to the shared helper.
 */
#include "game/uikit/tween/PositionTweens.h"

#include "game/uikit/tween/ValueTweenRegistration.h"

namespace TweenComponents {

namespace {
// Both position kinds use this list. The order is start, finish, flag, target, and two swapped
// entries would attach names to the wrong fields with nothing to stop the build.
constexpr ValueKindFieldNames kPositionFields{"StartPosition", "FinishPosition", "SetCurrentPositionAsFinishValue",
                                              "TransformToChange"};
}  // namespace

void ChangePositionTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangePositionTween>(registry, "TweenComponents::ChangePositionTween", kPositionFields);
}

void ChangeAnchoredPositionTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ChangeAnchoredPositionTween>(registry, "TweenComponents::ChangeAnchoredPositionTween",
                                                 kPositionFields);
}

void ChangeRotationTween::RegisterType(host::content::TypeRegistry& registry) {
  // Rotation calls its ends StartValue and FinishValue, so it passes its own list.
  RegisterValueKind<ChangeRotationTween>(
      registry, "TweenComponents::ChangeRotationTween",
      {"StartValue", "FinishValue", "SetCurrentRotationAsFinishValue", "TransformToChange"});
}

}  // namespace TweenComponents
