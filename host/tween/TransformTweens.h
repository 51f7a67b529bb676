#pragma once

#include "host/math/Vector3.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenOptions.h"

namespace host {
class Transform;
}

namespace host::tween {

// Tweens bound to a transform, run by the tween manager of the transform's engine. The
// transform is their default target, and its destruction kills them without callbacks.

Tween Move(Transform& transform, Vector3 endPosition, float duration);
Tween LocalMove(Transform& transform, Vector3 endPosition, float duration);
Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode = RotateMode::ShortWay);
Tween LocalRotate(Transform& transform, Vector3 endEulerDegrees, float duration,
                  RotateMode mode = RotateMode::ShortWay);
Tween Scale(Transform& transform, Vector3 endScale, float duration);

// Moves by `change`, adding only its own movement to the position, so that several blendable
// moves of one transform add up.
Tween BlendableMoveBy(Transform& transform, Vector3 change, float duration);
Tween BlendableLocalMoveBy(Transform& transform, Vector3 change, float duration);

// From wherever the transform is when the tween starts to `endPosition`, in `jumps` arcs that
// rise `jumpPower` above the straight line (a parabola each; the ease sets the pace along it).
Tween Jump(Transform& transform, Vector3 endPosition, float jumpPower, int jumps, float duration);
Tween LocalJump(Transform& transform, Vector3 endPosition, float jumpPower, int jumps, float duration);

// Out by `punch` from the start and back, swinging `vibrato` more times with a shrinking swing;
// `elasticity` (0 to 1) scales how far each swing goes back past the start. Ends where it began.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// As PunchPosition, on the local rotation, `punch` in degrees.
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Shakes the local position through `vibrato` random offsets, up to `strength` on each axis, and
// back to the start. Each offset heads straight back from the one before, turned by up to
// `randomness` degrees; with `fadeOut` the offsets shrink towards the end. Draws from the
// engine's random generator.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);

}  // namespace host::tween
