#pragma once

#include "host/math/Vector3.h"

namespace host::physics {

class Collider;

// Tells the listeners of `self`'s object, and of its rigid body's object when that is another, that `self`
// began touching `other` at `point`. A listener's exception is logged and the others still hear it.
void RaiseCollisionEnter(Collider& self, Collider& other, Vector3 point);

}  // namespace host::physics
