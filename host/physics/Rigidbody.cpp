/*
 * Forwards a body's sweeps, and its enabling and disabling, to the engine's PhysicsWorld, which as
 * a friend keeps the body's collider list and registration flag.
 */
#include "host/physics/Rigidbody.h"

#include "host/Engine.h"
#include "host/physics/PhysicsWorld.h"

namespace host::physics {

bool Rigidbody::SweepTest(Vector3 direction, float distance, RaycastHit& hit) const {
  return Engine().Service<PhysicsWorld>().Sweep(*this, direction, distance, hit);
}

void Rigidbody::OnEnable() { Engine().Service<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
  if (registered_) Engine().Service<PhysicsWorld>().Unregister(*this);
}

}  // namespace host::physics
