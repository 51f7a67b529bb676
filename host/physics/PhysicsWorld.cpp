#include "host/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/Engine.h"
#include "host/math/Mathf.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/geometry/Cast.h"
#include "host/physics/geometry/ClosestPoints.h"
#include "host/physics/geometry/Overlap.h"
#include "host/scene/SceneManager.h"

namespace host::physics {

namespace {
// Half again a unit's height (two) and a lane's spacing (two): most colliders cover one or two
// cells a side, and layouts in the game's round numbers do not fall on the cells' edges, where a
// crowd covers twice the cells (at 2.0, a crowd of 2,000 cost 2.9 times one of 1,000).
constexpr float kDefaultCellSize = 3.0f;
// Past this many pairs a crowded scene's contact lists grow when they must.
constexpr std::size_t kMostReservedContacts = 4096;

// The bounds a shape passes through on its way; all of space for an endless way.
geometry::Bounds SweptBounds(const geometry::Shape& shape, Vector3 direction, float distance) {
  if (!std::isfinite(distance)) {
    const Vector3 far{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    return {-far, far};
  }
  const geometry::Bounds start = geometry::BoundsOf(shape);
  return geometry::Bounds::Union(start, start.Moved(direction * distance));
}
}  // namespace

PhysicsWorld::PhysicsWorld(host::Engine& engine) : engine_(engine), grid_(kDefaultCellSize) {
  engine_.Stage(FrameStage::Contacts).Add(this, &PhysicsWorld::StepContacts);
  engine_.Scenes().SceneLoaded.Add(this, &PhysicsWorld::MakeRoomForLoadedScenes);
}

PhysicsWorld::~PhysicsWorld() {
  engine_.Scenes().SceneLoaded.Remove(this, &PhysicsWorld::MakeRoomForLoadedScenes);
  engine_.Stage(FrameStage::Contacts).Remove(this, &PhysicsWorld::StepContacts);
}

void PhysicsWorld::MakeRoomForLoadedScenes(Scene& /*loaded*/, LoadSceneMode /*mode*/) {
  std::vector<Rigidbody*> bodies;
  engine_.Scenes().FindObjectsOfType(bodies, true);
  std::size_t bodyColliders = 0;
  for (Rigidbody* body : bodies) {
    body->GameObject().GetComponentsInChildren(scratch_, true);
    body->colliders_.reserve(scratch_.size());
    bodyColliders += scratch_.size();
  }
  // Left holding every collider, scratch_ has room for those of any body.
  engine_.Scenes().FindObjectsOfType(scratch_, true);
  const std::size_t colliders = scratch_.size();
  LayerMask layers;
  for (const Collider* collider : scratch_) {
    if (const int layer = collider->GameObject().Layer(); layer >= 0 && layer < kLayerCount) {
      layers.value |= 1u << static_cast<unsigned>(layer);
    }
  }
  proxies_.reserve(colliders);
  // Proxy ids stay below the proxy count, which may be higher still from an earlier level.
  const std::size_t ids = proxies_.capacity();
  freeProxies_.reserve(ids);
  newStatics_.reserve(ids);
  followed_.reserve(ids);
  grid_.Reserve(ids, layers);
  // A touching pair is listed once, with a body's collider on its first side.
  const std::size_t contacts = std::min(std::min(bodyColliders, colliders) * colliders, kMostReservedContacts);
  touching_.reserve(contacts);
  touchedBefore_.reserve(contacts);
  began_.reserve(contacts);
}

std::size_t PhysicsWorld::ContactCapacity() const {
  return std::min({touching_.capacity(), touchedBefore_.capacity(), began_.capacity()});
}

void PhysicsWorld::Register(Collider& collider) {
  int id;
  if (freeProxies_.empty()) {
    id = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
  } else {
    id = freeProxies_.back();
    freeProxies_.pop_back();
  }
  collider.proxy_ = id;
  collider.serial_ = ++lastSerial_;
  AttachToNearestBody(collider);
  Proxy& proxy = proxies_[static_cast<std::size_t>(id)];
  proxy.collider = &collider;
  proxy.serial = collider.serial_;
  proxy.shape = collider.WorldShape();
  grid_.Insert(id, collider.GameObject().Layer(), geometry::BoundsOf(proxy.shape), collider.body_ != nullptr);
  if (collider.body_ == nullptr) newStatics_.push_back(id);
}

void PhysicsWorld::Unregister(Collider& collider) {
  Detach(collider);
  grid_.Remove(collider.proxy_);
  proxies_[static_cast<std::size_t>(collider.proxy_)].collider = nullptr;
  freeProxies_.push_back(collider.proxy_);
  collider.proxy_ = -1;
}

void PhysicsWorld::Refresh(Collider& collider) {
  Proxy& proxy = proxies_[static_cast<std::size_t>(collider.proxy_)];
  proxy.shape = collider.WorldShape();
  if (proxy.follower >= 0) followed_[static_cast<std::size_t>(proxy.follower)].shape = collider.ShapeInObject();
  grid_.Update(collider.proxy_, geometry::BoundsOf(proxy.shape));
}

void PhysicsWorld::Register(Rigidbody& body) {
  body.registered_ = true;
  body.GameObject().GetComponentsInChildren(scratch_);
  for (Collider* collider : scratch_) {
    if (collider->proxy_ >= 0) Reattach(*collider);
  }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  body.registered_ = false;
  scratch_.assign(body.colliders_.begin(), body.colliders_.end());
  for (Collider* collider : scratch_) {
    // One going with its body (the object deactivated or destroyed) leaves in its own step next:
    // filed as static in between, it would make every grid list its statics again.
    if (!collider->IsActiveAndEnabled()) {
      Detach(*collider);
      continue;
    }
    Reattach(*collider);
  }
}

void PhysicsWorld::AttachToNearestBody(Collider& collider) {
  for (const host::GameObject* object = &collider.GameObject(); object != nullptr; object = object->Parent()) {
    if (auto* body = object->GetComponent<Rigidbody>(); body != nullptr && body->registered_) {
      collider.body_ = body;
      Proxy& proxy = proxies_[static_cast<std::size_t>(collider.proxy_)];
      proxy.body = body;
      proxy.follower = static_cast<int>(followed_.size());
      followed_.push_back({collider.proxy_, &collider.Transform(), collider.ShapeInObject()});
      body->colliders_.push_back(&collider);
      return;
    }
  }
}

void PhysicsWorld::Detach(Collider& collider) {
  if (collider.body_ == nullptr) return;
  std::erase(collider.body_->colliders_, &collider);
  collider.body_ = nullptr;
  Proxy& proxy = proxies_[static_cast<std::size_t>(collider.proxy_)];
  proxy.body = nullptr;
  const Follower& last = followed_.back();
  proxies_[static_cast<std::size_t>(last.proxy)].follower = proxy.follower;
  followed_[static_cast<std::size_t>(proxy.follower)] = last;
  followed_.pop_back();
  proxy.follower = -1;
}

void PhysicsWorld::Reattach(Collider& collider) {
  Detach(collider);
  AttachToNearestBody(collider);
  // It may have turned from static to moving or back.
  Proxy& proxy = proxies_[static_cast<std::size_t>(collider.proxy_)];
  proxy.shape = collider.WorldShape();
  grid_.Remove(collider.proxy_);
  grid_.Insert(collider.proxy_, collider.GameObject().Layer(), geometry::BoundsOf(proxy.shape),
               collider.body_ != nullptr);
}

void PhysicsWorld::SettleNewStatics() {
  for (const int id : newStatics_) {
    if (Collider* collider = proxies_[static_cast<std::size_t>(id)].collider) Refresh(*collider);
  }
  newStatics_.clear();
}

void PhysicsWorld::SyncTransforms() {
  for (const Proxy& proxy : proxies_) {
    if (proxy.collider != nullptr) Refresh(*proxy.collider);
  }
  newStatics_.clear();
}

template <class Accept>
bool PhysicsWorld::CastNearest(const geometry::Shape& moving, Vector3 direction, float maxDistance, LayerMask layers,
                               Accept&& accept, Nearest& nearest) {
  bool improved = false;
  ForEachCandidate(SweptBounds(moving, direction, maxDistance), layers, [&](const Proxy& candidate) {
    // The cheap checks first: the shape cast costs the most.
    if (!accept(candidate) || !TakesPart(*candidate.collider)) return;
    const float reach = nearest.proxy >= 0 ? nearest.distance : maxDistance;
    const auto distance = geometry::CastDistance(moving, direction, reach, candidate.shape);
    if (!distance) return;
    const bool closer = nearest.proxy < 0 || *distance < nearest.distance;
    // Equal distances go to the collider enabled first, so results do not depend on the grid's order.
    const bool tieWon = !closer && *distance == nearest.distance &&
                        candidate.serial < proxies_[static_cast<std::size_t>(nearest.proxy)].serial;
    if (closer || tieWon) {
      nearest = {candidate.collider->proxy_, *distance};
      improved = true;
    }
  });
  return improved;
}

void PhysicsWorld::FillHit(const Nearest& nearest, const geometry::Shape& moving, Vector3 direction,
                           RaycastHit& hit) const {
  const Proxy& struck = proxies_[static_cast<std::size_t>(nearest.proxy)];
  hit.collider = struck.collider;
  hit.distance = nearest.distance;
  hit.point = geometry::ContactPoint(geometry::Translated(moving, direction * nearest.distance), struck.shape);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit) {
  SettleNewStatics();
  const geometry::Shape point = geometry::RoundShape{ray.origin, ray.origin, 0.0f};
  Nearest nearest;
  const auto any = [](const Proxy&) { return true; };
  if (!CastNearest(point, ray.direction, maxDistance, layerMask, any, nearest)) return false;
  FillHit(nearest, point, ray.direction, hit);
  return true;
}

void PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask layerMask, std::vector<Collider*>& out) {
  SettleNewStatics();
  out.clear();
  const geometry::Shape sphere = geometry::RoundShape{center, center, radius};
  ForEachCandidate(geometry::BoundsOf(sphere), layerMask, [&](const Proxy& candidate) {
    Collider& other = *candidate.collider;
    if (TakesPart(other) && geometry::Overlaps(sphere, candidate.shape)) out.push_back(&other);
  });
  std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
}

bool PhysicsWorld::Sweep(const Rigidbody& body, Vector3 direction, float distance, RaycastHit& hit) {
  SettleNewStatics();
  const Vector3 unit = direction.Normalized();
  const float travel = unit == Vector3::Zero() ? 0.0f : Mathf::Max(distance, 0.0f);
  Nearest nearest;
  geometry::Shape striking;
  for (const Collider* collider : body.colliders_) {
    if (!TakesPart(*collider)) continue;
    const geometry::Shape shape = collider->WorldShape();
    const LayerMask meets = settings_.CollisionMaskOf(grid_.LayerOf(collider->proxy_));
    const auto another = [&](const Proxy& other) { return other.body != &body; };
    if (CastNearest(shape, unit, travel, meets, another, nearest)) striking = shape;
  }
  if (nearest.proxy < 0) return false;
  FillHit(nearest, striking, unit, hit);
  return true;
}

}  // namespace host::physics
