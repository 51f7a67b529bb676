// The contact step of PhysicsWorld.
#include <algorithm>

#include "host/Engine.h"
#include "host/physics/CollisionEvents.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/geometry/ClosestPoints.h"
#include "host/physics/geometry/Overlap.h"
#include "host/scene/Transform.h"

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
  for (const Follower& follower : followed_) {
    Proxy& proxy = proxies_[static_cast<std::size_t>(follower.proxy)];
    proxy.shape = follower.shape.PlacedAt(follower.transform->GetWorldPlacement());
    grid_.Update(follower.proxy, geometry::BoundsOf(proxy.shape));
  }
  CollectTouches();
  FindBegun();
  RaiseBegun();
}

void PhysicsWorld::CollectTouches() {
  touching_.clear();
  for (const Follower& follower : followed_) {
    const int id = follower.proxy;
    const Proxy& proxy = proxies_[static_cast<std::size_t>(id)];
    // Only the grids of the layers it meets: the others' crowds cost it nothing. The layer as the
    // grid files it: reading the game object's would cost a cache miss per collider in a crowd.
    const LayerMask meets = settings_.CollisionMaskOf(grid_.LayerOf(id));
    ForEachCandidate(geometry::BoundsOf(proxy.shape), meets, [&](const Proxy& candidate) {
      if (candidate.body == proxy.body) return;
      // A pair of bodies is taken from the side registered first.
      if (candidate.body != nullptr && candidate.serial < proxy.serial) return;
      // Whether they take part is read last, off the colliders themselves: few pairs get that far.
      if (!geometry::Overlaps(proxy.shape, candidate.shape) || !TakesPart(*candidate.collider) ||
          !TakesPart(*proxy.collider)) {
        return;
      }
      touching_.push_back({PairKey(proxy.serial, candidate.serial), id, candidate.collider->proxy_});
    });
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
