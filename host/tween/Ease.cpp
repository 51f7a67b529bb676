/*
 * Turns an ease and a time fraction into eased progress. The header's Curve works out the common
 * curves in place and hands the others to EaseCurve, while EaseCurve sends the common ones back to
 * Curve. The formulas expect a fraction strictly between 0 and 1; Evaluate answers the two ends
 * itself, as some curves miss them slightly.
 */
#include "host/tween/Ease.h"

#include "host/math/Mathf.h"

namespace host::tween {

namespace {

using detail::InOutPower;
using detail::InPower;
using detail::kBackOvershoot;
using detail::OutPower;

// About 2.595; the in-out curve overshoots on a wider scale than the one-sided back curves.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Radians per unit of 10t, so one full wave takes 3 units, or 0.3 of the time.
constexpr float kElasticPeriod = 2.0f * Mathf::Pi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * Mathf::Pi / 4.5f;

// Four arcs of one parabola that touch 1 where they meet. kScale is kSpan squared, so the first
// arc reaches 1 at t = 1 / 2.75. Each later arc measures t from its own middle: the second dips to
// 0.75 there and is back at 0.25 + 0.75 = 1 by t = 2 / 2.75.
float OutBounce(float t) {
  constexpr float kScale = 7.5625f;
  constexpr float kSpan = 2.75f;
  if (t < 1.0f / kSpan) return kScale * t * t;
  if (t < 2.0f / kSpan) {
    t -= 1.5f / kSpan;
    return kScale * t * t + 0.75f;
  }
  if (t < 2.5f / kSpan) {
    t -= 2.25f / kSpan;
    return kScale * t * t + 0.9375f;
  }
  t -= 2.625f / kSpan;
  return kScale * t * t + 0.984375f;
}

// sin(s * pi / 2) for -1 <= s <= 1 by its series, exact to float precision there: the sine
// curves run for every animated part each frame, and their argument never needs reducing.
float QuarterTurnSine(float s) {
  const float x = s * (Mathf::Pi / 2.0f);
  const float x2 = x * x;
  constexpr float k3 = -1.0f / 6.0f;
  constexpr float k5 = 1.0f / 120.0f;
  constexpr float k7 = -1.0f / 5040.0f;
  constexpr float k9 = 1.0f / 362880.0f;
  constexpr float k11 = -1.0f / 39916800.0f;
  // Nested so that each power of x2 comes from the step before. The first term left out is only
  // about 6e-8 at s = 1.
  return x * (1.0f + x2 * (k3 + x2 * (k5 + x2 * (k7 + x2 * (k9 + x2 * k11)))));
}

}  // namespace

float EaseCurve(Ease ease, float t) {
  switch (ease) {
    case Ease::Unset:
      // Curve answers the default in its first test, so this does not come back here.
      return detail::Curve(kLibraryDefaultEase, t);
    case Ease::Linear:
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
    case Ease::OutBack:
      // Each ease listed here needs its own case in Curve; without one, Curve's default would call
      // back here without end.
      return detail::Curve(ease, t);
    case Ease::InSine:
      return 1.0f - QuarterTurnSine(1.0f - t);
    case Ease::OutSine:
      return QuarterTurnSine(t);
    case Ease::InOutSine:
      // cos(pi * t) written as a sine, whose argument runs from 1 down to -1 and so stays within
      // the series' range. At t = 0.25 the sine is 0.7071 and the result 0.1464.
      return (1.0f - QuarterTurnSine(1.0f - 2.0f * t)) / 2.0f;
    case Ease::InQuart:
      return InPower<4>(t);
    case Ease::OutQuart:
      return OutPower<4>(t);
    case Ease::InOutQuart:
      return InOutPower<4>(t);
    case Ease::InQuint:
      return InPower<5>(t);
    case Ease::OutQuint:
      return OutPower<5>(t);
    case Ease::InOutQuint:
      return InOutPower<5>(t);
    case Ease::InExpo:
      return Mathf::Pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return 1.0f - Mathf::Pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? Mathf::Pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - Mathf::Pow(2.0f, 10.0f - 20.0f * t)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - Mathf::Sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return Mathf::Sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - Mathf::Sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (Mathf::Sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
    case Ease::InElastic:
      return -Mathf::Pow(2.0f, 10.0f * t - 10.0f) * Mathf::Sin((10.0f * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      return Mathf::Pow(2.0f, -10.0f * t) * Mathf::Sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic: {
      // Both halves share this wave. At t = 0.5 its argument is -1.125 units, a quarter of the
      // period, so the sine is -1 and both formulas give 0.5.
      const float wave = Mathf::Sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
      return t < 0.5f ? -Mathf::Pow(2.0f, 20.0f * t - 10.0f) * wave / 2.0f
                      : Mathf::Pow(2.0f, 10.0f - 20.0f * t) * wave / 2.0f + 1.0f;
    }
    case Ease::InBack:
      return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      const float u = 2.0f * t;
      return t < 0.5f ? u * u * ((c + 1.0f) * u - c) / 2.0f
                      : ((u - 2.0f) * (u - 2.0f) * ((c + 1.0f) * (u - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is no named ease, which then runs linearly.
  return t;
}

}  // namespace host::tween
