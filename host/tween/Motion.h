#pragma once

#include <cstdint>
#include <vector>

#include "host/math/Vector3.h"
#include "host/math/Vector4.h"
#include "host/tween/TweenOptions.h"

namespace host {
class Random;
}

namespace host::tween::detail {

enum class MotionKind : std::uint8_t { Value, Jump, Punch, Shake };

// What a tween does with its value between start and end. The start (and the end, for a relative
// motion) is fixed from the target's value when the tween starts.
struct Motion {
  MotionKind kind = MotionKind::Value;
  bool blendable = false;  // adds its own change to whatever the value is, so several can add up
  bool relative = false;
  bool fadeOut = true;
  RotateMode rotateMode = RotateMode::ShortWay;
  Vector4 start;
  Vector4 end;
  Vector4 applied;   // the change a blendable motion has written so far
  Vector4 endValue;  // the end, or the change when relative
  float jumpPower = 0.0f;
  int jumpCount = 1;
  Vector3 strength;  // punch offset or shake strength per axis
  int vibrato = 10;
  float elasticity = 1.0f;
  float randomness = 90.0f;  // degrees a shake's direction may turn from straight back
};

// The offsets a shake visits, drawn when it starts.
using ShakePath = std::vector<Vector3>;

// Fixes start and end from the target's current value; a shake draws its path here.
void Capture(Motion& motion, ShakePath& path, Vector4 current, bool isRotation, Random& random);

// Exact at both ends, so a finished tween lands on its end value.
template <class V>
V Mix(V from, V to, float t) {
  return from * (1.0f - t) + to * t;
}

template <class V>
struct PlayEnds {
  V from;
  V to;
};

// Where the play after `increments` whole plays of an incremental loop runs, each play going on
// by the same change; the first play is left exact.
template <class V>
PlayEnds<V> IncrementedEnds(V start, V end, int increments) {
  if (increments == 0) return {start, end};
  const V change = end - start;
  const V from = start + change * static_cast<float>(increments);
  return {from, from + change};
}

// The value (the change, when blendable) after `increments` whole plays of an incremental loop
// and an eased fraction of the next.
Vector4 MotionValue(const Motion& motion, const ShakePath& path, int increments, float eased);

// MotionValue, with the plain first play of a value tween, the common case, inline.
inline Vector4 ValueAt(const Motion& motion, const ShakePath& path, int increments, float eased) {
  if (motion.kind == MotionKind::Value && increments == 0) return Mix(motion.start, motion.end, eased);
  return MotionValue(motion, path, increments, eased);
}

}  // namespace host::tween::detail
