/*
 * Registers the player's components, projectile data and hit effects with the type registry in one
 * call. A local helper describes the hit effects field by field, while the other types go through
 * their own static RegisterType. The effects come ahead of ProjectileBase, whose registered fields
 * include the direct and indirect effects. ShooterBase, UnitBase and UnitAnimationsController
 * likewise precede the player types that name them as bases.
 */
#include "game/player/PlayerTypes.h"

#include "game/player/CurrentProjectileController.h"
#include "game/player/HitEffects.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDraggable.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerLaneDefiner.h"
#include "game/player/PlayerShooter.h"
#include "game/player/ProjectileMultiple.h"
#include "game/player/ShooterBase.h"
#include "game/player/UIShooterListener.h"
#include "game/player/PowerGaugeTicks.h"
#include "game/player/LandingMarker.h"
#include "game/player/UnitAnimationsController.h"
#include "game/player/UnitBase.h"
#include "host/content/TypeBuilder.h"

namespace {
// Covers two separate families: direct effects are applied to the struck zone, indirect ones to
// the impact point with no zone involved. The records are entered under their full namespace name,
// unlike components such as PlayerShooter, which use the bare class name. A new effect needs an
// entry here that names its base and its fields.
void RegisterHitEffects(host::content::TypeRegistry& registry) {
  using namespace Tallowick::Pinecrest::HitSystem;
  using host::content::Min;
  registry.Record<DirectHitEffectBase>("Tallowick::Pinecrest::HitSystem::DirectHitEffectBase");
  // Min(0) puts a lower bound of zero on the damage. The freeze and stun durations have the same
  // bound; the other numbers registered here have none.
  registry.Record<DirectHitDamage>("Tallowick::Pinecrest::HitSystem::DirectHitDamage")
      .Base<DirectHitEffectBase>()
      .Field("damage", &DirectHitDamage::damage, Min(0));
  registry.Record<DirectHitEffectDOT>("Tallowick::Pinecrest::HitSystem::DirectHitEffectDOT")
      .Base<DirectHitEffectBase>()
      .Field("damagePerSecond", &DirectHitEffectDOT::damagePerSecond)
      .Field("duration", &DirectHitEffectDOT::duration);
  registry.Record<DirectHitEffectFreeze>("Tallowick::Pinecrest::HitSystem::DirectHitEffectFreeze")
      .Base<DirectHitEffectBase>()
      .Field("duration", &DirectHitEffectFreeze::duration, Min(0));
  registry.Record<DirectHitEffectKnockback>("Tallowick::Pinecrest::HitSystem::DirectHitEffectKnockback")
      .Base<DirectHitEffectBase>()
      .Field("power", &DirectHitEffectKnockback::power);
  registry.Record<DirectHitEffectStun>("Tallowick::Pinecrest::HitSystem::DirectHitEffectStun")
      .Base<DirectHitEffectBase>()
      .Field("duration", &DirectHitEffectStun::duration, Min(0));
  // Registers only the link to its base, so a record of this kind carries no values of its own.
  registry.Record<DirectHitEffectWeaken>("Tallowick::Pinecrest::HitSystem::DirectHitEffectWeaken")
      .Base<DirectHitEffectBase>();
  registry.Record<IndirectHitEffectBase>("Tallowick::Pinecrest::HitSystem::IndirectHitEffectBase");
  registry.Record<IndirectHitExplosion>("Tallowick::Pinecrest::HitSystem::IndirectHitExplosion")
      .Base<IndirectHitEffectBase>()
      .Field("damage", &IndirectHitExplosion::damage)
      .Field("radius", &IndirectHitExplosion::radius)
      .Field("afflictedLayers", &IndirectHitExplosion::afflictedLayers);
}
}  // namespace

// A new player type needs its own line here; placing it below its base keeps to the present order.
void RegisterPlayerTypes(host::content::TypeRegistry& registry) {
  RegisterHitEffects(registry);
  ProjectilePoolData::RegisterType(registry);
  ProjectileBase::RegisterType(registry);
  ProjectileMultiple::RegisterType(registry);
  ShooterBase::RegisterType(registry);
  UnitBase::RegisterType(registry);
  UnitAnimationsController::RegisterType(registry);
  PlayerAnimationController::RegisterType(registry);
  PlayerLaneDefiner::RegisterType(registry);
  PlayerDraggable::RegisterType(registry);
  PlayerShooter::RegisterType(registry);
  PlayerEntity::RegisterType(registry);
  PlayerController::RegisterType(registry);
  UIShooterListener::RegisterType(registry);
  PowerGaugeTicks::RegisterType(registry);
  LandingMarker::RegisterType(registry);
  CurrentProjectileController::RegisterType(registry);
}
