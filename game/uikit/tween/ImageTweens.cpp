#include "game/uikit/tween/ImageTweens.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

host::tween::Tween ImageAlpha::TweenTo(host::tween::TweenManager& manager, Target& image, float alpha, float duration) {
  host::Color destination = image.color;
  destination.a = alpha;
  return GuardedTween(
      manager, image, [](const Target& target) { return target.color; },
      [](Target& target, host::Color colour) { target.color = colour; }, destination, duration);
}

host::tween::Tween ImageFill::TweenTo(host::tween::TweenManager& manager, Target& image, float amount, float duration) {
  return GuardedTween(manager, image, &Read, &Write, amount, duration);
}

void ImageAlphaTween::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ImageAlphaTween>("TweenComponents::ImageAlphaTween")
      .Base<TweenBase>()
      .Field("StartAlpha", &ImageAlphaTween::StartAlpha)
      .Field("EndAlpha", &ImageAlphaTween::EndAlpha)
      .Field("SetCurrentAlphaAsFinishValue", &ImageAlphaTween::SetCurrentAlphaAsFinishValue)
      .Field("TargetImage", &ImageAlphaTween::TargetImage);
}

void ImageFillAmountTween::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ImageFillAmountTween>("TweenComponents::ImageFillAmountTween")
      .Base<TweenBase>()
      .Field("StartValue", &ImageFillAmountTween::StartValue)
      .Field("FinishValue", &ImageFillAmountTween::FinishValue)
      .Field("SetCurrentFillAsFinishValue", &ImageFillAmountTween::SetCurrentFillAsFinishValue)
      .Field("TargetImage", &ImageFillAmountTween::TargetImage);
}

}  // namespace TweenComponents
