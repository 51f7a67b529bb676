/*
 * Throws projectiles for a unit: ShootAt takes one of the current kind from the pool at the
 * source's position, turns it towards the target and starts its flight. The field registration of
 * UnitBase, which holds a shooter, lives here as well.
 */
#include "game/player/ShooterBase.h"

#include "game/player/ProjectileBase.h"
#include "game/player/UnitBase.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/math/Quaternion.h"

void ShooterBase::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ShooterBase>("ShooterBase")
      .Field("CurrentProjData", &ShooterBase::currentProjData)
      .Field("delayBeforeAttack", &ShooterBase::delayBeforeAttack)
      .Field("delayAfterAttack", &ShooterBase::delayAfterAttack)
      .Field("fallStr", &ShooterBase::fallStr)
      .Field("sourceOfShooting", &ShooterBase::sourceOfShooting);
}

void UnitBase::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<UnitBase>("UnitBase")
      .Field("health", &UnitBase::health, host::content::Required())
      .Field("shooter", &UnitBase::shooter)
      .Field("DefaultHitZone", &UnitBase::defaultHitZone);
}

void ShooterBase::OnInject(host::DiContainer& container) {
  objectPool = container.TryResolve<Quillworks::ObjectPool::ObjectPoolController>();
}

void ShooterBase::ShootAt(host::Vector3 targetPos) {
  const host::Vector3 origin = sourceOfShooting->Position();
  auto* projectile = objectPool->TryGetObjectWith<ProjectileBase>(currentProjData, origin);
  // When the pool hands out nothing, the shot is dropped without a sign to the caller.
  if (projectile == nullptr) return;
  projectile->Transform().SetRotation(host::Quaternion::LookRotation(targetPos - origin, host::Vector3::Up()));
  // The call is virtual, so a ProjectileMultiple fans out here while the shooter still handles a
  // single projectile.
  projectile->ThrowTo(targetPos, fallStr);
}

void ShooterBase::ChangeProjectile(const ProjectilePoolData* projData) {
  if (projData != currentProjData) currentProjData = projData;
}

void ShooterBase::Interrupt() { shootingSeq.Kill(); }
