/*
 * Starts tweens on the position, rotation or scale of a transform. Each public function picks the
 * property and a helper fills in a Motion; all of them end in Bind, which hands it to the tween
 * manager. The transform's current value is not read here but captured when the tween starts, so
 * the returned handle can still be set up first.
 */
#include "host/tween/TransformTweens.h"

#include <utility>

#include "host/Engine.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"

namespace host::tween {

namespace {

using detail::MotionKind;
using detail::TransformProperty;

// Fills only the kind and the end; the fourth component is 0 because these properties have three
// parts. Relative stays off, so the end is absolute unless the caller sets it otherwise.
detail::Motion MotionTo(MotionKind kind, Vector3 end) {
  detail::Motion motion;
  motion.kind = kind;
  motion.endValue = {end.x, end.y, end.z, 0.0f};
  return motion;
}

// Sets no end value, since Capture makes a punch or shake end where it starts.
detail::Motion MotionAround(MotionKind kind, Vector3 strength, int vibrato) {
  detail::Motion motion;
  motion.kind = kind;
  motion.strength = strength;
  motion.vibrato = vibrato;
  return motion;
}

// The transform goes in twice: as the object to write to, held by plain pointer, and as the
// target, whose destruction ends the tween. Without the second, the pointer could outlive the
// transform.
Tween Bind(Transform& transform, TransformProperty property, detail::Motion motion, float duration) {
  return transform.Engine().Service<TweenManager>().Start(detail::TransformAccess{&transform, property},
                                                          std::move(motion), duration, &transform);
}

Tween MoveTo(Transform& transform, TransformProperty property, Vector3 end, float duration) {
  return Bind(transform, property, MotionTo(MotionKind::Value, end), duration);
}

// The mode counts only in Capture, for an end that is not relative. ShortWay may move the end by
// whole turns, while any other mode keeps it as given.
Tween RotateTo(Transform& transform, TransformProperty property, Vector3 end, float duration, RotateMode mode) {
  detail::Motion motion = MotionTo(MotionKind::Value, end);
  motion.rotateMode = mode;
  return Bind(transform, property, std::move(motion), duration);
}

// The change travels as the end value, and Capture runs it from zero. Blendable moves by (1, 0, 0)
// and (0, 2, 0) therefore add up to (1, 2, 0).
Tween BlendableBy(Transform& transform, TransformProperty property, Vector3 change, float duration) {
  detail::Motion motion = MotionTo(MotionKind::Value, change);
  motion.blendable = true;
  return Bind(transform, property, std::move(motion), duration);
}

// Neither number is checked here: JumpHeight plays a count below 1 as one jump, and a negative
// jumpPower makes the arcs dip.
Tween JumpTo(Transform& transform, TransformProperty property, Vector3 end, float jumpPower, int jumps,
             float duration) {
  detail::Motion motion = MotionTo(MotionKind::Jump, end);
  motion.jumpPower = jumpPower;
  motion.jumpCount = jumps;
  return Bind(transform, property, std::move(motion), duration);
}

// PunchOffset limits the elasticity to 0 to 1 and takes a negative vibrato as 0, which leaves a
// single swing out and back.
Tween Punch(Transform& transform, TransformProperty property, Vector3 punch, float duration, int vibrato,
            float elasticity) {
  detail::Motion motion = MotionAround(MotionKind::Punch, punch, vibrato);
  motion.elasticity = elasticity;
  return Bind(transform, property, std::move(motion), duration);
}

}  // namespace

Tween Move(Transform& transform, Vector3 endPosition, float duration) {
  return MoveTo(transform, TransformProperty::Position, endPosition, duration);
}

Tween LocalMove(Transform& transform, Vector3 endPosition, float duration) {
  return MoveTo(transform, TransformProperty::LocalPosition, endPosition, duration);
}

// The angles are mixed one axis at a time, so the path is that of the three numbers and not a
// single turn about one axis.
Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode) {
  return RotateTo(transform, TransformProperty::Rotation, endEulerDegrees, duration, mode);
}

Tween LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode) {
  return RotateTo(transform, TransformProperty::LocalRotation, endEulerDegrees, duration, mode);
}

// Scale is mixed like a position, by its three parts, and is relative to the parent.
Tween Scale(Transform& transform, Vector3 endScale, float duration) {
  return MoveTo(transform, TransformProperty::LocalScale, endScale, duration);
}

Tween BlendableMoveBy(Transform& transform, Vector3 change, float duration) {
  return BlendableBy(transform, TransformProperty::Position, change, duration);
}

Tween BlendableLocalMoveBy(Transform& transform, Vector3 change, float duration) {
  return BlendableBy(transform, TransformProperty::LocalPosition, change, duration);
}

// The arc rises along y of the world position; LocalJump raises it along y of the local one.
Tween Jump(Transform& transform, Vector3 endPosition, float jumpPower, int jumps, float duration) {
  return JumpTo(transform, TransformProperty::Position, endPosition, jumpPower, jumps, duration);
}

Tween LocalJump(Transform& transform, Vector3 endPosition, float jumpPower, int jumps, float duration) {
  return JumpTo(transform, TransformProperty::LocalPosition, endPosition, jumpPower, jumps, duration);
}

// Works on the local position, so a parent that moves meanwhile carries the punch along.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch(transform, TransformProperty::LocalPosition, punch, duration, vibrato, elasticity);
}

// The degrees are added to the Euler angles captured at the start.
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch(transform, TransformProperty::LocalRotation, punch, duration, vibrato, elasticity);
}

// The punch is added to the scale, not multiplied: 0.2 on an axis at scale 1 swings out to about
// 1.2.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Punch(transform, TransformProperty::LocalScale, punch, duration, vibrato, elasticity);
}

// The offsets are drawn when the tween starts, not in this call, so the order of starting decides
// which random numbers a shake gets. Randomness is limited to 0 to 180 then; at 0 each offset
// points exactly opposite to the one before.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  detail::Motion motion = MotionAround(MotionKind::Shake, strength, vibrato);
  motion.randomness = randomness;
  motion.fadeOut = fadeOut;
  return Bind(transform, TransformProperty::LocalPosition, std::move(motion), duration);
}

}  // namespace host::tween
