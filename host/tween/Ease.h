#pragma once

#include <cstdint>

namespace host::tween {

// Easing curves. Unset stands for the default ease of the manager that runs the tween.
enum class Ease : std::uint8_t {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kLibraryDefaultEase = Ease::OutQuad;

// The eased progress for a time fraction 0 < t < 1 of a curve other than Linear.
float EaseCurve(Ease ease, float t);

// The eased progress for a time fraction t; exactly 0 at or below 0 and exactly 1 at or above 1.
// Back and elastic curves leave [0, 1] in between. Unset evaluates as the library default.
// Inline, as every tween and animated property calls it every frame.
inline float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return ease == Ease::Linear ? t : EaseCurve(ease, t);
}

}  // namespace host::tween
