/*
 * Registers the two alpha fades, one for sprite renderers and one for texts, through the shared
 * value-kind helper. Their field names differ only in the target, and each list runs start, end,
 * current-as-finish, target.
 */
#include "game/uikit/tween/SpriteTextAlphaTweens.h"

#include "game/uikit/tween/ValueTweenRegistration.h"

namespace TweenComponents {

void SpriteAlphaTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<SpriteAlphaTween>(registry, "TweenComponents::SpriteAlphaTween",
                                      {"StartAlpha", "EndAlpha", "SetCurrentAlphaAsFinishValue", "TargetSprite"});
}

void TextAlphaTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterValueKind<TextAlphaTween>(registry, "TweenComponents::TextAlphaTween",
                                    {"StartAlpha", "EndAlpha", "SetCurrentAlphaAsFinishValue", "TargetText"});
}

}  // namespace TweenComponents
