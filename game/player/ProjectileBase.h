#pragma once

#include <memory>
#include <vector>

#include "game/player/HitEffects.h"
#include "game/uikit/ObjectPoolController.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/physics/Collision.h"
#include "host/physics/Rigidbody.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

class HitZone;

namespace host::content {
class TypeRegistry;
}

// A pooled projectile that flies its own ballistic path, sweeps ahead of each step, and on the
// first contact applies its hit effects, spawns its impact effect and goes back to the pool.
class ProjectileBase : public host::Component, public host::physics::ICollisionListener {
 public:
  // Starts a flight that lands on `wantedPoint` under a downward acceleration of `falldown`.
  virtual void ThrowTo(host::Vector3 wantedPoint, float falldown);
  void HitObject(host::GameObject& struck);
  virtual void MakeHit(HitZone* hitZone);
  void OnCollisionEnter(const host::physics::Collision& collision) override;

  static void RegisterType(host::content::TypeRegistry& registry);

  float flightSpeed = 10.0f;
  std::vector<std::unique_ptr<Tallowick::Pinecrest::HitSystem::DirectHitEffectBase>> directHitEffects;
  std::vector<std::unique_ptr<Tallowick::Pinecrest::HitSystem::IndirectHitEffectBase>> indirectHitEffects;
  const Quillworks::ObjectPool::PoolableObjectData* effectHit = nullptr;
  host::Ref<host::physics::Rigidbody> rigidbody;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnUpdate() override;
  void OnDisable() override;

  host::Ref<Quillworks::ObjectPool::ObjectPoolController> pool;
  float verticalSpeed = 0.0f;
  float sidewardSpeed = 0.0f;
  float mainSpeed = 0.0f;
  float gravity = 0.0f;
  host::tween::Sequence movementSeq;
};
