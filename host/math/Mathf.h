/*
 * Float helpers for the maths types: constants, thin wrappers over the standard library, and
 * interpolation, stepping and wrapping built on them. Repeat is the base of the periodic
 * functions: PingPong folds its result, and DeltaAngle uses it to find the short way round, which
 * the other angle functions then follow. Trigonometry takes and returns radians, while the angle
 * functions at the end work in degrees.
 */
#pragma once

#include <cmath>
#include <limits>

namespace host::Mathf {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// The smallest positive denormal float, not the gap between 1 and the next float: adding it to an
// ordinary value changes nothing.
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Abs(float v) { return v < 0.0f ? -v : v; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
// Zero counts as positive, so the result is never 0.
constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Acos(float v) { return std::acos(v); }
inline float Asin(float v) { return std::asin(v); }
inline float Pow(float base, float exponent) { return std::pow(base, exponent); }
inline float Exp(float v) { return std::exp(v); }
inline float Log(float v) { return std::log(v); }
inline float Floor(float v) { return std::floor(v); }
inline float Ceil(float v) { return std::ceil(v); }
// nearbyint in the default rounding mode sends halves to the even neighbour.
inline float Round(float v) { return std::nearbyint(v); }
// Halves go to even: 2.5 gives 2 and 3.5 gives 4. The rounded value must fit an int, as the cast
// is undefined otherwise.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

constexpr float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
constexpr int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Equal ends would divide by zero, so they give 0. The ends may be reversed: from 10 to 0, the
// value 2.5 gives 0.75.
constexpr float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

constexpr float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot. A negative maxDelta moves away from the
  // target: from 0 towards 5 with -1 gives -1.
  return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic has zero slope at both ends: t = 0.25 becomes 0.15625.
  t = t * t * (3.0f - 2.0f * t);
  return to * t + from * (1.0f - t);
}

// Relative tolerance for large values, a few denormal steps near zero.
constexpr bool Approximately(float a, float b) { return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }

// The clamp keeps float rounding from returning a value just outside [0, length].
inline float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }

inline float PingPong(float t, float length) {
  // One full period is there and back: with length 3, t = 4 stays 4 and folds to 3 - 1 = 2.
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

inline float DeltaAngle(float current, float target) {
  // The signed short way, above -180 and up to 180: from 350 to 10, -340 repeats to 20; from 10 to
  // 350, 340 becomes -20.
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

// The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) {
    return target;
  }
  // Aiming at current + delta instead of target crosses the wrap the short way: from 350 to 10 by
  // at most 5 gives 355.
  return MoveTowards(current, current + delta, maxDelta);
}

}  // namespace host::Mathf
