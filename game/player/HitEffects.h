#pragma once

#include <utility>
#include <vector>

#include "host/core/Event.h"
#include "host/math/Vector3.h"
#include "host/physics/LayerMask.h"

class HitZone;

namespace host {
class Engine;
}
namespace host::physics {
class Collider;
}

// What a projectile does when it strikes, assembled by designers from small records.
namespace Tallowick::Pinecrest::HitSystem {

// Applied to the hit zone that was struck.
class DirectHitEffectBase {
 public:
  virtual ~DirectHitEffectBase() = default;
  // `impact` is where the projectile struck the zone.
  virtual void ApplyHit(HitZone& target, host::Vector3 impact) = 0;
};

class DirectHitDamage final : public DirectHitEffectBase {
 public:
  void ApplyHit(HitZone& target, host::Vector3 impact) override;
  float damage = 0.0f;
};

class DirectHitEffectDOT final : public DirectHitEffectBase {
 public:
  void ApplyHit(HitZone& target, host::Vector3 impact) override;
  float damagePerSecond = 10.0f;
  float duration = 3.0f;
};

class DirectHitEffectFreeze final : public DirectHitEffectBase {
 public:
  void ApplyHit(HitZone& target, host::Vector3 impact) override;
  float duration = 0.0f;
};

class DirectHitEffectKnockback final : public DirectHitEffectBase {
 public:
  void ApplyHit(HitZone& target, host::Vector3 impact) override;
  float power = 0.0f;
};

class DirectHitEffectStun final : public DirectHitEffectBase {
 public:
  void ApplyHit(HitZone& target, host::Vector3 impact) override;
  float duration = 2.0f;
};

// What weakening does is not designed yet; a weaken hit leaves the rest of the hit as it is.
class DirectHitEffectWeaken final : public DirectHitEffectBase {
 public:
  void ApplyHit(HitZone&, host::Vector3) override {}
};

// Applied at the impact point, whether or not a zone was struck.
class IndirectHitEffectBase {
 public:
  virtual ~IndirectHitEffectBase() = default;
  virtual void ApplyHit(host::Engine&, host::Vector3) {}
};

// Full damage, once per owner, to the default zone of every owner with a collider in the radius, struck at the
// centre of the first of its colliders found.
class IndirectHitExplosion final : public IndirectHitEffectBase {
 public:
  void ApplyHit(host::Engine& engine, host::Vector3 point) override;
  // Every explosion of the engine's run, with its centre, raised before it deals its damage.
  static host::Event<host::Vector3>& OnExploded(host::Engine& engine);
  float damage = 0.0f;
  float radius = 0.0f;
  host::physics::LayerMask afflictedLayers = host::physics::LayerMask::Everything();

 private:
  // Kept between explosions so that one allocates nothing once warm.
  std::vector<host::physics::Collider*> overlaps_;
  std::vector<std::pair<HitZone*, host::Vector3>> struck_;
};

}  // namespace Tallowick::Pinecrest::HitSystem
