#pragma once

#include "game/uikit/tween/ColourAlpha.h"
#include "host/core/Ref.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/WorldText.h"
#include "host/ui/TextTint.h"

namespace TweenComponents {

using SpriteAlpha = ColourAlpha<host::SpriteRenderer, false>;

// Any text of the text renderer as a target, but only a world-space text found on the own object.
struct TextAlpha : ColourAlpha<host::TextTint, false> {
  static host::TextTint* FindOn(host::GameObject& object) { return object.GetComponent<host::WorldText>(); }
};

// Fades a sprite renderer's colour alpha, keeping its red, green and blue.
class SpriteAlphaTween final : public ValueTween<SpriteAlphaTween, SpriteAlpha> {
 public:
  float StartAlpha = 0.0f;
  float EndAlpha = 0.0f;
  bool SetCurrentAlphaAsFinishValue = false;
  host::Ref<host::SpriteRenderer> TargetSprite;

  static constexpr auto kTarget = &SpriteAlphaTween::TargetSprite;
  static constexpr auto kStart = &SpriteAlphaTween::StartAlpha;
  static constexpr auto kFinish = &SpriteAlphaTween::EndAlpha;
  static constexpr auto kCurrentAsFinish = &SpriteAlphaTween::SetCurrentAlphaAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

// Fades the colour alpha of a text, on the screen or in the world, keeping its red, green and blue.
class TextAlphaTween final : public ValueTween<TextAlphaTween, TextAlpha> {
 public:
  float StartAlpha = 0.0f;
  float EndAlpha = 0.0f;
  bool SetCurrentAlphaAsFinishValue = false;
  host::Ref<host::TextTint> TargetText;

  static constexpr auto kTarget = &TextAlphaTween::TargetText;
  static constexpr auto kStart = &TextAlphaTween::StartAlpha;
  static constexpr auto kFinish = &TextAlphaTween::EndAlpha;
  static constexpr auto kCurrentAsFinish = &TextAlphaTween::SetCurrentAlphaAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

}  // namespace TweenComponents
