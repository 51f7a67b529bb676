#pragma once

#include <string>

#include "game/uikit/tween/ValueTween.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/math/Color.h"
#include "host/ui/Image.h"
#include "host/ui/TextTint.h"

namespace TweenComponents {

inline host::Color& ColourOf(host::ui::Image& image) { return image.color; }
inline const host::Color& ColourOf(const host::ui::Image& image) { return image.color; }
inline host::Color& ColourOf(host::SpriteRenderer& sprite) { return sprite.color; }
inline const host::Color& ColourOf(const host::SpriteRenderer& sprite) { return sprite.color; }
inline host::Color& ColourOf(host::TextTint& text) { return text.TextColor(); }
inline const host::Color& ColourOf(const host::TextTint& text) { return text.TextColor(); }

// The value access of the kinds that fade a colour's alpha: a run tweens to the colour the target
// has when it starts, with the destination alpha, so red, green and blue stay as they are.
template <class T, bool Unscaled>
struct ColourAlpha {
  using Target = T;
  using Value = float;
  static constexpr bool kTakesCurrentAsFinish = true;
  static constexpr bool kUnscaled = Unscaled;
  static float Read(const Target& target) { return ColourOf(target).a; }
  static void Write(Target& target, float alpha) { ColourOf(target).a = alpha; }
  static host::tween::Tween TweenTo(host::tween::TweenManager& manager, Target& target, float alpha, float duration) {
    host::Color destination = ColourOf(target);
    destination.a = alpha;
    return GuardedTween(
        manager, target, [](const Target& faded) { return ColourOf(faded); },
        [](Target& faded, host::Color colour) { ColourOf(faded) = colour; }, destination, duration);
  }
  static std::string MissingTargetMessage(const std::string& objectName) { return MissingImageMessage(objectName); }
};

}  // namespace TweenComponents
