/*
 * Connects a collider to the PhysicsWorld: enabling registers it, and later changes are passed on
 * only while proxy_ is not negative, meaning it is registered. WorldShape takes the derived
 * class's shape, adds the centre and places it by the transform.
 */
#include "host/physics/Collider.h"

#include "host/Engine.h"
#include "host/physics/PhysicsWorld.h"
#include "host/scene/Transform.h"

namespace host::physics {

void Collider::SetCenter(Vector3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::OnEnable() { Engine().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (proxy_ >= 0) Engine().Service<PhysicsWorld>().Unregister(*this);
}

void Collider::OnLayerChanged() {
  if (proxy_ >= 0) Engine().Service<PhysicsWorld>().Reattach(*this);
}

void Collider::ShapeChanged() {
  // On an unregistered collider a setter just stores its value.
  if (proxy_ >= 0) Engine().Service<PhysicsWorld>().Refresh(*this);
}

LocalShape Collider::ShapeInObject() const {
  LocalShape shape = OwnShape();
  shape.center = center_;
  return shape;
}

geometry::Shape Collider::WorldShape() const { return ShapeInObject().PlacedAt(Transform().GetWorldPlacement()); }

}  // namespace host::physics
