#pragma once

#include <vector>

#include "host/math/Vector3.h"
#include "host/physics/RaycastHit.h"
#include "host/scene/Component.h"

namespace host::physics {

class Collider;
class PhysicsWorld;

// A kinematic rigid body: it goes where its transform is put and nothing pushes it. It carries the
// colliders of its object and of its descendants (short of a nested body), which the world rereads every
// frame, and raises collision-enter for them.
class Rigidbody final : public host::Component {
 public:
  // Sweeps the body's non-trigger colliders along `direction` for `distance` and reports the first
  // non-trigger collider of a layer they collide with that they would strike: how far they can travel and
  // where they touch. Starting out touching reports distance 0; a zero direction or a distance of 0 or less
  // only looks for that.
  bool SweepTest(Vector3 direction, float distance, RaycastHit& hit) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  friend class PhysicsWorld;

  // Kept in step by the world from the enable and disable hooks of colliders and rigid bodies.
  std::vector<Collider*> colliders_;
  bool registered_ = false;
};

}  // namespace host::physics
