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

namespace detail {

inline constexpr float kBackOvershoot = 1.70158f;

// Without a loop, so that the curves worked out in place stay small enough to be inlined.
template <int Exponent>
constexpr float Power(float t) {
  if constexpr (Exponent == 1) {
    return t;
  } else {
    return Power<Exponent - 1>(t) * t;
  }
}

template <int Exponent>
constexpr float InPower(float t) {
  return Power<Exponent>(t);
}
template <int Exponent>
constexpr float OutPower(float t) {
  return 1.0f - Power<Exponent>(1.0f - t);
}
template <int Exponent>
constexpr float InOutPower(float t) {
  return t < 0.5f ? Power<Exponent - 1>(2.0f) * Power<Exponent>(t) : 1.0f - Power<Exponent>(2.0f - 2.0f * t) / 2.0f;
}

// EaseCurve, with the curves that most tweens and animated properties use, which run every frame,
// worked out in place, and the library default, which most tweens have, first.
inline float Curve(Ease ease, float t) {
  if (ease == Ease::OutQuad) return t * (2.0f - t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InPower<2>(t);
    case Ease::InOutQuad:
      return InOutPower<2>(t);
    case Ease::InCubic:
      return InPower<3>(t);
    case Ease::OutCubic:
      return OutPower<3>(t);
    case Ease::InOutCubic:
      return InOutPower<3>(t);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    default:
      return EaseCurve(ease, t);
  }
}

}  // namespace detail

// The eased progress for a time fraction t; exactly 0 at or below 0 and exactly 1 at or above 1.
// Back and elastic curves leave [0, 1] in between. Unset evaluates as the library default.
inline float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return detail::Curve(ease, t);
}

}  // namespace host::tween
