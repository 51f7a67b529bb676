/*
 * Registers the slider tween under its content name, listing its start, finish, current-as-finish
 * and target fields in that order.
 */
#include "game/uikit/tween/SliderValueTween.h"

#include "game/uikit/tween/ValueTweenRegistration.h"

namespace TweenComponents {

void SliderValueTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<SliderValueTween>(registry, "TweenComponents::SliderValueTween",
                                      {"StartValue", "FinishValue", "SetCurrentAsFinishValue", "Slider"});
}

}  // namespace TweenComponents
