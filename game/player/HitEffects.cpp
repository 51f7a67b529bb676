/*
 * Carries out what a projectile does on impact. Direct effects pass their own numbers to the one
 * zone that was struck, while an explosion announces itself, gathers the zones around a point and
 * then damages them.
 */
#include "game/player/HitEffects.h"

#include <algorithm>

#include "game/health/HitZone.h"
#include "game/health/IHitZoneDefaultContaining.h"
#include "host/Engine.h"
#include "host/physics/Collider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/scene/Transform.h"

namespace Tallowick::Pinecrest::HitSystem {

void DirectHitDamage::ApplyHit(HitZone& target, host::Vector3 impact) { target.TakeDamage(damage, impact); }

void DirectHitEffectDOT::ApplyHit(HitZone& target, host::Vector3) { target.TakeDOT(damagePerSecond, duration); }

void DirectHitEffectFreeze::ApplyHit(HitZone& target, host::Vector3) { target.TakeFreeze(duration); }

void DirectHitEffectKnockback::ApplyHit(HitZone& target, host::Vector3) { target.TakeKnockback(power); }

void DirectHitEffectStun::ApplyHit(HitZone& target, host::Vector3) { target.TakeStun(duration); }

namespace {
// Held by the engine, so every engine (every test) starts without listeners.
struct ExplosionNotices {
  explicit ExplosionNotices(host::Engine& /*engine*/) {}
  host::Event<host::Vector3> exploded;
};
}  // namespace

host::Event<host::Vector3>& IndirectHitExplosion::OnExploded(host::Engine& engine) {
  return engine.Service<ExplosionNotices>().exploded;
}

void IndirectHitExplosion::ApplyHit(host::Engine& engine, host::Vector3 point) {
  // Listeners run before the overlap query, so the query sees whatever they changed.
  OnExploded(engine).Raise(point);
  engine.Service<host::physics::PhysicsWorld>().OverlapSphere(point, radius, afflictedLayers, overlaps_);
  struck_.clear();
  for (host::physics::Collider* collider : overlaps_) {
    // Searching the parents too lets a collider on a child object count for its owner.
    auto* owner = collider->GameObject().GetComponentInParent<IHitZoneDefaultContaining>();
    HitZone* zone = owner != nullptr ? owner->DefaultHitZone() : nullptr;
    // An owner with two colliders in the radius and a damage of 30 loses 30, not 60.
    if (zone == nullptr || std::ranges::any_of(struck_, [zone](const auto& hit) { return hit.first == zone; })) continue;
    // The collider's centre is in its local space and is converted to a world position.
    struck_.emplace_back(zone, collider->Transform().TransformPoint(collider->Center()));
  }
  // Damage waits until all zones are gathered, so no collider is examined after the first blow.
  for (const auto& [zone, at] : struck_) zone->TakeDamage(damage, at);
}

}  // namespace Tallowick::Pinecrest::HitSystem
