// The contact step of PhysicsWorld.
#include <algorithm>

#include "host/Engine.h"
#include "host/physics/CollisionEvents.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/geometry/ClosestPoints.h"
#include "host/physics/geometry/Overlap.h"

namespace host::physics {

namespace {
std::uint64_t PairKey(std::uint32_t first, std::uint32_t second) {
  return (static_cast<std::uint64_t>(first) << 32) | second;
}
}  // namespace

void PhysicsWorld::StepContacts() {
  SettleNewStatics();
  // Physics steps stand still with game time.
  if (engine_.Time().DeltaTime() <= 0.0f) return;
  for (const Rigidbody* body : bodies_) {
    for (Collider* collider : body->colliders_) Refresh(*collider);
  }
  CollectTouches();
  FindBegun();
  RaiseBegun();
}

void PhysicsWorld::CollectTouches() {
  touching_.clear();
  for (const Rigidbody* body : bodies_) {
    for (const Collider* collider : body->colliders_) {
      if (collider->IsTrigger() || collider->IsDestroyed()) continue;
      const geometry::Shape& shape = proxies_[static_cast<std::size_t>(collider->proxy_)].shape;
      // Only the grids of the layers it meets: the others' crowds cost it nothing. The layer as the
      // grid files it: reading the game object's would cost a cache miss per collider in a crowd.
      const LayerMask meets = settings_.CollisionMaskOf(grid_.LayerOf(collider->proxy_));
      ForEachCandidate(geometry::BoundsOf(shape), meets, [&](const Proxy& candidate) {
        const Collider& other = *candidate.collider;
        if (other.body_ == body || !TakesPart(other)) return;
        // A pair of bodies is taken from the side registered first.
        if (other.body_ != nullptr && other.serial_ < collider->serial_) return;
        // The shape test last: it costs the most.
        if (!geometry::Overlaps(shape, candidate.shape)) return;
        touching_.push_back({PairKey(collider->serial_, other.serial_), collider->proxy_, other.proxy_});
      });
    }
  }
  std::sort(touching_.begin(), touching_.end(), [](const Touch& a, const Touch& b) { return a.key < b.key; });
}

void PhysicsWorld::FindBegun() {
  began_.clear();
  auto before = touchedBefore_.begin();
  for (const Touch& touch : touching_) {
    while (before != touchedBefore_.end() && *before < touch.key) ++before;
    if (before != touchedBefore_.end() && *before == touch.key) continue;
    const Proxy& first = proxies_[static_cast<std::size_t>(touch.first)];
    const Proxy& second = proxies_[static_cast<std::size_t>(touch.second)];
    began_.push_back({first.collider, second.collider, geometry::ContactPoint(first.shape, second.shape)});
  }
  touchedBefore_.clear();
  for (const Touch& touch : touching_) touchedBefore_.push_back(touch.key);
}

void PhysicsWorld::RaiseBegun() {
  // Listeners may disable or destroy either side of a later contact; such a contact is gone.
  for (const Began& began : began_) {
    Collider* first = began.first.Get();
    Collider* second = began.second.Get();
    if (first == nullptr || second == nullptr || !first->IsActiveAndEnabled() || !second->IsActiveAndEnabled()) {
      continue;
    }
    RaiseCollisionEnter(*first, *second, began.point);
    RaiseCollisionEnter(*second, *first, began.point);
  }
  began_.clear();
}

}  // namespace host::physics
