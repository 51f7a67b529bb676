/*
 * Defines two tweens for a UI image, one for its colour's alpha and one for its fill amount. Each
 * pairs an access type, which reads, writes and tweens the value, with a component that holds the
 * start, the finish, a flag and the image. ValueTween joins the two through the component's static
 * member pointers. The kinds run on different clocks, so a pause that stops the fill leaves the
 * fade running.
 */
#pragma once

#include <string>

#include "game/uikit/tween/ColourAlpha.h"
#include "game/uikit/tween/ValueTween.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"

namespace TweenComponents {

// On unscaled time: a fade that runs while the game is paused.
using ImageAlpha = ColourAlpha<host::ui::Image, true>;

// Access to the fill amount, which goes through the image's getter and setter where the alpha
// access works on the colour itself.
struct ImageFill {
  using Target = host::ui::Image;
  using Value = float;
  static constexpr bool kTakesCurrentAsFinish = true;
  // Scaled time: the fill slows down and stops with the game's clock.
  static constexpr bool kUnscaled = false;
  static float Read(const Target& image) { return image.FillAmount(); }
  static void Write(Target& image, float amount) { image.SetFillAmount(amount); }
  static host::tween::Tween TweenTo(host::tween::TweenManager& manager, Target& image, float amount, float duration);
  static std::string MissingTargetMessage(const std::string& objectName) { return MissingImageMessage(objectName); }
};

// Fades a UI image's colour alpha, on unscaled time, keeping its red, green and blue.
class ImageAlphaTween final : public ValueTween<ImageAlphaTween, ImageAlpha> {
 public:
  float StartAlpha = 0.0f;
  float EndAlpha = 0.0f;
  // When set, the image's own alpha serves as the finish in place of EndAlpha.
  bool SetCurrentAlphaAsFinishValue = false;
  host::Ref<host::ui::Image> TargetImage;

  // The base finds the fields through these constants, so a renamed field needs its pointer
  // updated here as well.
  static constexpr auto kTarget = &ImageAlphaTween::TargetImage;
  static constexpr auto kStart = &ImageAlphaTween::StartAlpha;
  static constexpr auto kFinish = &ImageAlphaTween::EndAlpha;
  static constexpr auto kCurrentAsFinish = &ImageAlphaTween::SetCurrentAlphaAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

// Tweens a UI image's fill amount.
class ImageFillAmountTween final : public ValueTween<ImageFillAmountTween, ImageFill> {
 public:
  float StartValue = 0.0f;
  float FinishValue = 0.0f;
  // Has an effect because ImageFill sets kTakesCurrentAsFinish.
  bool SetCurrentFillAsFinishValue = false;
  host::Ref<host::ui::Image> TargetImage;

  static constexpr auto kTarget = &ImageFillAmountTween::TargetImage;
  static constexpr auto kStart = &ImageFillAmountTween::StartValue;
  static constexpr auto kFinish = &ImageFillAmountTween::FinishValue;
  static constexpr auto kCurrentAsFinish = &ImageFillAmountTween::SetCurrentFillAsFinishValue;

  static void RegisterType(host::content::TypeRegistry& registry);
};

}  // namespace TweenComponents
