#include "game/player/HitEffects.h"

#include <algorithm>

#include "game/health/HitZone.h"
#include "game/health/IHitZoneDefaultContaining.h"
#include "host/Engine.h"
#include "host/physics/Collider.h"
#include "host/physics/PhysicsWorld.h"

namespace Tallowick::Pinecrest::HitSystem {

void DirectHitDamage::ApplyHit(HitZone& target) { target.TakeDamage(damage); }

void DirectHitEffectDOT::ApplyHit(HitZone& target) { target.TakeDOT(damagePerSecond, duration); }

void DirectHitEffectFreeze::ApplyHit(HitZone& target) { target.TakeFreeze(duration); }

void DirectHitEffectKnockback::ApplyHit(HitZone& target) { target.TakeKnockback(power); }

void DirectHitEffectStun::ApplyHit(HitZone& target) { target.TakeStun(duration); }

void IndirectHitExplosion::ApplyHit(host::Engine& engine, host::Vector3 point) {
  engine.Service<host::physics::PhysicsWorld>().OverlapSphere(point, radius, afflictedLayers, overlaps_);
  zones_.clear();
  for (host::physics::Collider* collider : overlaps_) {
    auto* owner = collider->GameObject().GetComponentInParent<IHitZoneDefaultContaining>();
    HitZone* zone = owner != nullptr ? owner->DefaultHitZone() : nullptr;
    if (zone != nullptr && std::find(zones_.begin(), zones_.end(), zone) == zones_.end()) zones_.push_back(zone);
  }
  for (HitZone* zone : zones_) zone->TakeDamage(damage);
}

}  // namespace Tallowick::Pinecrest::HitSystem
