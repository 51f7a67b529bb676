#pragma once

#include "host/math/Vector3.h"

namespace host::physics {

class Collider;

// What a ray or sweep struck. The collider pointer is for the length of the call that filled it in.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
};

}  // namespace host::physics
