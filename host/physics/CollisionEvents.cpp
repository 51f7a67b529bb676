/*
 * Delivers one side of a new contact to the components that implement ICollisionListener.
 * RaiseCollisionEnter builds a single Collision and passes it by reference through
 * NotifyListenersOf to Notify, which wraps each call on its own, so a throwing listener ends in
 * the engine's log and the loop goes on.
 */
#include "host/physics/CollisionEvents.h"

#include <fmt/format.h>

#include <exception>

#include "host/Engine.h"
#include "host/physics/Collision.h"
#include "host/physics/Rigidbody.h"

namespace host::physics {

namespace {
void Notify(ICollisionListener& listener, const Collision& collision, const Component& component) {
  try {
    listener.OnCollisionEnter(collision);
  } catch (const std::exception& error) {
    component.Engine().Log().Error(
        fmt::format("Unhandled error in OnCollisionEnter of '{}': {}", component.Name(), error.what()));
  } catch (...) {
    component.Engine().Log().Error(fmt::format("Unhandled error in OnCollisionEnter of '{}'", component.Name()));
  }
}

// By index: a listener may add components while it is called.
void NotifyListenersOf(const host::GameObject& object, const Collision& collision) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    auto* listener = dynamic_cast<ICollisionListener*>(&component);
    // Tested right before each call, so a component that an earlier listener disabled or destroyed
    // is skipped.
    if (listener != nullptr && !component.IsDestroyed() && component.IsActiveAndEnabled()) {
      Notify(*listener, collision, component);
    }
  }
}
}  // namespace

void RaiseCollisionEnter(Collider& self, Collider& other, Vector3 point) {
  const Collision collision{other, point};
  const Rigidbody* body = self.AttachedRigidbody();
  NotifyListenersOf(self.GameObject(), collision);
  // A body on the collider's own object was covered by the call above; without the address test
  // its listeners would hear the contact twice.
  if (body != nullptr && &body->GameObject() != &self.GameObject()) NotifyListenersOf(body->GameObject(), collision);
}

}  // namespace host::physics
