/*
 * Describes the physics types to the content registry under fixed string names. Components expose
 * properties as getter and setter pairs, so a value read or written through them passes through
 * the class's own methods, while LayerMask exposes its field directly. The strings are separate
 * from the C++ identifiers: renaming a member here leaves the content name as it was, and changing
 * a string changes what content must say.
 */
#include "host/physics/PhysicsTypes.h"

#include "host/content/TypeBuilder.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/LayerMask.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"

namespace host::physics {

void RegisterPhysicsTypes(content::TypeRegistry& registry) {
  registry.Record<LayerMask>("host::physics::LayerMask").Field("value", &LayerMask::value);
  registry.Enum<CapsuleDirection>("host::physics::CapsuleDirection",
                                  {{"X", CapsuleDirection::X}, {"Y", CapsuleDirection::Y}, {"Z", CapsuleDirection::Z}});
  registry.Component<Collider>("host::physics::Collider")
      .Property("center", &Collider::Center, &Collider::SetCenter)
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
  // Center and isTrigger are listed once on Collider, which each of the three shapes names as its
  // base. Radius and height carry a minimum of 0; the box's size carries none.
  registry.Component<SphereCollider>("host::physics::SphereCollider")
      .Base<Collider>()
      .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius, content::Min(0));
  registry.Component<BoxCollider>("host::physics::BoxCollider")
      .Base<Collider>()
      .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
  registry.Component<CapsuleCollider>("host::physics::CapsuleCollider")
      .Base<Collider>()
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius, content::Min(0))
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight, content::Min(0))
      .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
  // Registered by name alone, with no properties listed.
  registry.Component<Rigidbody>("host::physics::Rigidbody");
}

}  // namespace host::physics
