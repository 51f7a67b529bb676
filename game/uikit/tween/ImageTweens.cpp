/*
 * Builds the fill amount tween and registers both image kinds. The alpha kind has no tween
 * function here because its access type, a template, builds the tween in its header.
 */
#include "game/uikit/tween/ImageTweens.h"

#include "game/uikit/tween/ValueTweenRegistration.h"

namespace TweenComponents {

host::tween::Tween ImageFill::TweenTo(host::tween::TweenManager& manager, Target& image, float amount, float duration) {
  return GuardedTween(manager, image, &Read, &Write, amount, duration);
}

void ImageAlphaTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<ImageAlphaTween>(registry, "TweenComponents::ImageAlphaTween",
                                     {"StartAlpha", "EndAlpha", "SetCurrentAlphaAsFinishValue", "TargetImage"});
}

void ImageFillAmountTween::RegisterType(host::content::TypeRegistry& registry) {
  // These names are plain strings, separate from the members they describe, so renaming a member
  // does not change its registered field.
  RegisterValueKind<ImageFillAmountTween>(registry, "TweenComponents::ImageFillAmountTween",
                                          {"StartValue", "FinishValue", "SetCurrentFillAsFinishValue", "TargetImage"});
}

}  // namespace TweenComponents
