#include "game/uikit/tween/SliderValueTween.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

void SliderValueTween::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<SliderValueTween>("TweenComponents::SliderValueTween")
      .Base<TweenBase>()
      .Field("StartValue", &SliderValueTween::StartValue)
      .Field("FinishValue", &SliderValueTween::FinishValue)
      .Field("SetCurrentAsFinishValue", &SliderValueTween::SetCurrentAsFinishValue)
      .Field("Slider", &SliderValueTween::Slider);
}

}  // namespace TweenComponents
