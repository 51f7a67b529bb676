#pragma once

#include <cstdint>

#include "host/math/Vector3.h"
#include "host/physics/LocalShape.h"
#include "host/physics/geometry/Shapes.h"
#include "host/scene/Component.h"

namespace host::physics {

class PhysicsWorld;
class Rigidbody;

// Base of the colliders: a shape with a centre in its object's space, placed by the object's transform and
// on the object's layer. While enabled in an active object it takes part in queries and contacts, unless it
// is a trigger, which takes part in neither.
//
// A collider belonging to a rigid body (the nearest one on its object or an ancestor) moves with its
// transform: the world rereads those every frame. Any other collider is static: its placement is read when
// it is enabled and once more by the next query or contact step (so an object placed right after its
// collider was added lands where placed); moving it later takes PhysicsWorld::SyncTransforms, or a rigid
// body.
class Collider : public host::Component {
 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
  Rigidbody* AttachedRigidbody() const { return body_; }

 protected:
  Collider() = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;
  bool TakesFrameSteps() const override { return false; }
  // Derived colliders call this when their size changes.
  void ShapeChanged();
  // Its shape about its centre: the kind and size of it, the centre left at zero.
  virtual LocalShape OwnShape() const = 0;

 private:
  friend class PhysicsWorld;

  LocalShape ShapeInObject() const;
  geometry::Shape WorldShape() const;

  Vector3 center_;
  bool isTrigger_ = false;
  // Kept in step by the world from the enable and disable hooks of colliders and rigid bodies.
  Rigidbody* body_ = nullptr;
  int proxy_ = -1;
  std::uint32_t serial_ = 0;  // order of registration
};

}  // namespace host::physics
