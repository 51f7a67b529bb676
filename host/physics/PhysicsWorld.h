#pragma once

#include <cstdint>
#include <vector>

#include "host/core/Ref.h"
#include "host/math/Ray.h"
#include "host/math/Vector3.h"
#include "host/physics/Collider.h"
#include "host/physics/LayerMask.h"
#include "host/physics/LayeredGrid.h"
#include "host/physics/LocalShape.h"
#include "host/physics/PhysicsSettings.h"
#include "host/physics/RaycastHit.h"
#include "host/physics/geometry/Shapes.h"

namespace host {
class Engine;
class Scene;
class Transform;
enum class LoadSceneMode;
}  // namespace host

namespace host::physics {

class Rigidbody;

// The colliders and rigid bodies of one engine (engine.Service<PhysicsWorld>()), its queries and its
// contact step. Queries never report trigger colliders. Once warm, queries and the contact step allocate
// nothing; a loaded scene's colliders find them warm from its first frame.
//
// The contact step runs in the engine's Contacts stage of every frame in which game time advances: it
// rereads the placement of the rigid bodies' colliders, and for each body collider that starts touching a
// non-trigger collider of a layer it collides with, the listeners (ICollisionListener) of both sides hear
// OnCollisionEnter once, with the other side; again only after the contact has ended and begins anew.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(host::Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  PhysicsSettings& Settings() { return settings_; }
  const PhysicsSettings& Settings() const { return settings_; }

  // The edge of the broad phase's cubic cells in world units; best about the size of a common collider.
  float CellSize() const { return grid_.CellSize(); }
  void SetCellSize(float cellSize) { grid_.SetCellSize(cellSize); }

  // The nearest collider on the mask that the ray meets within maxDistance (which may be infinite); distance
  // 0 when the origin is inside one.
  bool Raycast(const Ray& ray, float maxDistance, LayerMask layerMask, RaycastHit& hit);
  // Every collider on the mask that touches the sphere, each once, in the order they were enabled.
  void OverlapSphere(Vector3 center, float radius, LayerMask layerMask, std::vector<Collider*>& out);
  // Rigidbody::SweepTest.
  bool Sweep(const Rigidbody& body, Vector3 direction, float distance, RaycastHit& hit);
  // Rereads the placement of every collider, static ones included.
  void SyncTransforms();

  // The contact pairs the contact step holds without growing its lists.
  std::size_t ContactCapacity() const;

 private:
  friend class Collider;
  friend class Rigidbody;

  // What the contact step and the casts test of each candidate, kept beside its shape: reading the
  // collider itself would cost a cache miss per candidate in a crowd.
  struct Proxy {
    Collider* collider = nullptr;
    const Rigidbody* body = nullptr;
    std::uint32_t serial = 0;
    int follower = -1;  // in followed_, of a rigid body's collider
    geometry::Shape shape;
  };
  // A rigid body's collider as the contact step follows it, in one array read straight through:
  // following a crowd then reads each transform and nothing of its colliders and bodies.
  struct Follower {
    int proxy = -1;
    const host::Transform* transform = nullptr;
    LocalShape shape;
  };
  struct Nearest {
    int proxy = -1;
    float distance = 0.0f;
  };
  struct Touch {
    std::uint64_t key;  // the serials of both colliders, body side first
    int first;
    int second;
  };
  struct Began {
    Ref<Collider> first;
    Ref<Collider> second;
    Vector3 point;
  };

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Refresh(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void AttachToNearestBody(Collider& collider);
  void Detach(Collider& collider);
  void Reattach(Collider& collider);
  void SettleNewStatics();
  // Each load makes room for every collider of the loaded scenes, inactive ones too (a pool's idle
  // objects), and for every contact they can form, so that a level in play allocates nothing.
  void MakeRoomForLoadedScenes(Scene& loaded, LoadSceneMode mode);

  // Visits the proxy of each collider whose bounds overlap, triggers and destroyed ones included: TakesPart
  // reads the collider itself.
  template <class Visit>
  void ForEachCandidate(const geometry::Bounds& bounds, LayerMask layers, Visit&& visit);
  static bool TakesPart(const Collider& collider) { return !collider.IsTrigger() && !collider.IsDestroyed(); }
  // `accept` is given the candidate's proxy.
  template <class Accept>
  bool CastNearest(const geometry::Shape& moving, Vector3 direction, float maxDistance, LayerMask layers,
                   Accept&& accept, Nearest& nearest);
  void FillHit(const Nearest& nearest, const geometry::Shape& moving, Vector3 direction, RaycastHit& hit) const;

  // The contact step.
  void StepContacts();
  void CollectTouches();
  void FindBegun();
  void RaiseBegun();

  host::Engine& engine_;
  PhysicsSettings settings_;
  LayeredGrid grid_;
  std::vector<Proxy> proxies_;
  std::vector<int> freeProxies_;
  // Static colliders enabled since the last step or query, read once more in case they were just placed.
  std::vector<int> newStatics_;
  std::vector<Follower> followed_;
  std::uint32_t lastSerial_ = 0;
  std::vector<Collider*> scratch_;
  std::vector<Touch> touching_;
  std::vector<std::uint64_t> touchedBefore_;
  std::vector<Began> began_;
};

template <class Visit>
void PhysicsWorld::ForEachCandidate(const geometry::Bounds& bounds, LayerMask layers, Visit&& visit) {
  grid_.Query(bounds, layers, [&](int id) { visit(proxies_[static_cast<std::size_t>(id)]); });
}

}  // namespace host::physics
