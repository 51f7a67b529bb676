/*
 * Works out the value of a tween at an eased fraction of its play. Capture must run first: it
 * fixes the start and end from the target's current value and, for a shake, fills the path.
 * MotionValue then only reads that state, so the same fraction gives the same value however often
 * it is asked. Jumps add height to a straight move, while punches and shakes add an offset that is
 * zero at both ends.
 */
#include "host/tween/Motion.h"

#include <algorithm>

#include "host/core/Random.h"
#include "host/math/Mathf.h"
#include "host/math/Quaternion.h"

namespace host::tween::detail {

namespace {

// A zero fourth component, so that punches and shakes leave that part of the value alone.
Vector4 OffsetToVector4(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }

// Restates each end angle as the start plus the shortest difference, so that a plain mix takes the
// short way. From 350 to 10 the difference is 20 and the end becomes 370, which avoids turning
// back through 180.
Vector4 ShortWayEnd(Vector4 start, Vector4 end) {
  return {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
          start.z + Mathf::DeltaAngle(start.z, end.z), end.w};
}

// An even height and an even angle spread the directions evenly over the sphere. The Max keeps
// rounding from passing a negative number to the square root.
Vector3 RandomDirection(Random& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, 2.0f * Mathf::Pi);
  const float planar = Mathf::Sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {planar * Mathf::Cos(angle), planar * Mathf::Sin(angle), z};
}

// Straight back from `direction`, turned by up to `randomness` degrees about a random axis.
Vector3 NextShakeDirection(Vector3 direction, float randomness, Random& random) {
  const Vector3 back = -direction;
  const float angle = random.Range(-randomness, randomness);
  // The cross product gives an axis at right angles to `back`. When the random direction is almost
  // parallel to it there is no usable axis, and the turn is left out.
  const Vector3 axis = Vector3::Cross(back, RandomDirection(random));
  if (axis.SqrMagnitude() < 1e-6f) return back;
  return Quaternion::AngleAxis(angle, axis.Normalized()) * back;
}

// Clears the path first, so a new capture replaces the old offsets. With fadeOut and 4 points the
// amplitudes are 1, 0.75, 0.5 and 0.25; the last is not 0, as ShakeOffset adds the way back to
// rest.
void DrawShakePath(const Motion& motion, ShakePath& path, Random& random) {
  const int points = std::max(motion.vibrato, 1);
  const float randomness = Mathf::Clamp(motion.randomness, 0.0f, 180.0f);
  path.clear();
  Vector3 direction = RandomDirection(random);
  for (int i = 0; i < points; ++i) {
    if (i > 0) direction = NextShakeDirection(direction, randomness, random);
    const float amplitude = motion.fadeOut ? static_cast<float>(points - i) / static_cast<float>(points) : 1.0f;
    path.push_back(Vector3::Scale(direction, motion.strength) * amplitude);
  }
}

// Out from rest, back and forth with a shrinking swing, and back to rest at the end. Every
// swing back past rest is scaled by the elasticity.
Vector3 PunchOffset(const Motion& motion, float t) {
  // Returns exact zeros, which the sine of a multiple of pi would not give in floats.
  if (t <= 0.0f || t >= 1.0f) return {};
  const int swings = std::max(motion.vibrato, 0) + 1;
  const float phase = t * static_cast<float>(swings);
  // Rounding can lift the phase to `swings` just before the end; the limit keeps it in the last
  // swing. With vibrato 2 the three swings reach 1, 2/3 times the elasticity, and 1/3.
  const int swing = std::min(static_cast<int>(phase), swings - 1);
  float amplitude = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
  if (swing % 2 == 1) amplitude *= Mathf::Clamp01(motion.elasticity);
  return motion.strength * (amplitude * Mathf::Sin(Mathf::Pi * phase));
}

// Straight lines from rest through every point of the path and back to rest.
Vector3 ShakeOffset(const ShakePath& path, float t) {
  if (t <= 0.0f || t >= 1.0f || path.empty()) return {};
  // n points make n + 1 lines. With 10 points and t = 0.5 the phase is 5.5, halfway from path[4]
  // to path[5]. The limit on the segment keeps rounding from reading past the path.
  const float phase = t * static_cast<float>(path.size() + 1);
  const auto segment = std::min(static_cast<std::size_t>(phase), path.size());
  const Vector3 from = segment == 0 ? Vector3{} : path[segment - 1];
  const Vector3 to = segment == path.size() ? Vector3{} : path[segment];
  return Vector3::LerpUnclamped(from, to, phase - static_cast<float>(segment));
}

// One parabola per jump, as high as the jump power at its middle.
float JumpHeight(const Motion& motion, float t) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const float phase = t * static_cast<float>(std::max(motion.jumpCount, 1));
  const float local = phase - Mathf::Floor(phase);
  // Peaks at jumpPower when `local` is 0.5. Two jumps at t = 0.25 give phase 0.5, the top of the
  // first arc.
  return motion.jumpPower * 4.0f * local * (1.0f - local);
}

}  // namespace

void Capture(Motion& motion, ShakePath& path, Vector4 current, bool isRotation, Random& random) {
  motion.applied = {};
  switch (motion.kind) {
    case MotionKind::Value:
      // Blendable wins over relative: the motion runs from zero to the change, and the current
      // value plays no part.
      if (motion.blendable) {
        motion.start = {};
        motion.end = motion.endValue;
      } else if (motion.relative) {
        motion.start = current;
        motion.end = current + motion.endValue;
      } else {
        motion.start = current;
        const bool shortWay = isRotation && motion.rotateMode == RotateMode::ShortWay;
        motion.end = shortWay ? ShortWayEnd(current, motion.endValue) : motion.endValue;
      }
      return;
    case MotionKind::Jump:
      motion.start = current;
      motion.end = motion.relative ? current + motion.endValue : motion.endValue;
      return;
    case MotionKind::Shake:
      DrawShakePath(motion, path, random);
      // With its path drawn, a shake rests at the current value just as a punch does.
      [[fallthrough]];
    case MotionKind::Punch:
      motion.start = current;
      motion.end = current;
      return;
  }
}

// Increments move only value and jump motions on: from 0 to 10 with 2 increments, the play runs
// from 20 to 30. Punch and shake stay around the start.
Vector4 MotionValue(const Motion& motion, const ShakePath& path, int increments, float eased) {
  const auto [from, to] = IncrementedEnds(motion.start, motion.end, increments);
  switch (motion.kind) {
    case MotionKind::Value:
      return Mix(from, to, eased);
    case MotionKind::Jump: {
      Vector4 position = Mix(from, to, eased);
      // The arc is added to y only. An ease that overshoots carries the mix past the end, where
      // JumpHeight adds nothing.
      position.y += JumpHeight(motion, eased);
      return position;
    }
    case MotionKind::Punch:
      return motion.start + OffsetToVector4(PunchOffset(motion, eased));
    case MotionKind::Shake:
      return motion.start + OffsetToVector4(ShakeOffset(path, eased));
  }
  return motion.start;
}

}  // namespace host::tween::detail
