#pragma once

#include "host/math/Vector3.h"
#include "host/physics/Collider.h"

namespace host::physics {

// A contact that has just begun, as seen from one side: the other side's collider and where they touch.
// Valid for the length of the callback.
struct Collision {
  Collider& collider;
  Vector3 point;

  host::GameObject& GameObject() const { return collider.GameObject(); }
};

// Implemented by components that want to hear when a contact of their object begins: components on a
// collider's object, and on its rigid body's object when that is another one. Called only while enabled.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace host::physics
