/*
 * Flies a thrown projectile under gravity and applies its effects on contact. ThrowTo sets the
 * three speeds and the gravity, which the frame update then integrates along the world axes; the
 * rotation only sets the facing. A contact found by the sweep or reported as a collision ends in
 * HitObject, which applies the effects and then despawns the projectile. The pool data asset for
 * projectiles is registered here too.
 */
#include "game/player/ProjectileBase.h"

#include <cmath>

#include "game/health/HitZone.h"
#include "game/player/ProjectilePoolData.h"
#include "game/uikit/Extensions.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/math/Quaternion.h"
#include "host/physics/Collider.h"
#include "host/scene/Transform.h"

void ProjectilePoolData::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<ProjectilePoolData>("ProjectilePoolData")
      .Base<Quillworks::ObjectPool::PoolableObjectData>()
      .Field("logic", &ProjectilePoolData::logic);
}

void ProjectileBase::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ProjectileBase>("ProjectileBase")
      .Field("flightSpeed", &ProjectileBase::flightSpeed)
      .Field("directHitEffects", &ProjectileBase::directHitEffects)
      .Field("indirectHitEffects", &ProjectileBase::indirectHitEffects)
      .Field("effectHit", &ProjectileBase::effectHit)
      .Field("rigidbody", &ProjectileBase::rigidbody, host::content::OwnComponentByDefault());
}

void ProjectileBase::OnInject(host::DiContainer& container) {
  pool = container.TryResolve<Quillworks::ObjectPool::ObjectPoolController>();
}

namespace {
// The share of a normalised direction below which it has no forward part.
constexpr float kNoForwardTravel = 1e-5f;
}  // namespace

void ProjectileBase::ThrowTo(host::Vector3 wantedPoint, float falldown) {
  const host::Vector3 position = Transform().Position();
  const host::Vector3 toTarget = wantedPoint - position;
  const host::Vector3 ahead = host::Vector3::ProjectOnPlane(toTarget, host::Vector3::Up()).Normalized();
  Transform().SetRotation(host::Quaternion::LookRotation(ahead, host::Vector3::Up()));
  gravity = falldown;
  // The forward speed is fixed, so a target with no forward offset (above, below, beside or at the
  // projectile) cannot be flown to, nor any target without speed: the projectile drops where it is.
  if (std::fabs(ahead.z) <= kNoForwardTravel || flightSpeed <= 0.0f) {
    sidewardSpeed = 0.0f;
    mainSpeed = 0.0f;
    verticalSpeed = 0.0f;
    return;
  }
  // Dividing by the forward part keeps the horizontal course while the forward speed stays at
  // flightSpeed: for a direction of (0.6, 0, 0.8) and a speed of 10, 7.5 sideways goes with 10
  // forward.
  sidewardSpeed = ahead.x * flightSpeed / std::fabs(ahead.z);
  mainSpeed = ahead.z >= 0.0f ? flightSpeed : -flightSpeed;
  const float flightTime = toTarget.Magnitude() / flightSpeed;
  // Solves height = speed * time - gravity * time squared / 2 for the starting speed: a target 10
  // straight ahead at the same height, with flightSpeed 10 and falldown 10, takes 1 second and
  // needs 5 upwards.
  verticalSpeed = toTarget.y / flightTime + flightTime * falldown * 0.5f;
}

void ProjectileBase::OnUpdate() {
  const float deltaTime = Engine().Time().DeltaTime();
  verticalSpeed -= deltaTime * gravity;
  const host::Vector3 step{deltaTime * sidewardSpeed, deltaTime * verticalSpeed, deltaTime * mainSpeed};
  host::physics::RaycastHit hit;
  // Tests the whole step before moving, so that a fast projectile does not jump over a thin
  // collider between two frames. The hit is therefore handled at the position before the step, and
  // a projectile switched off by it is not moved on.
  if (rigidbody && rigidbody->SweepTest(step, step.Magnitude(), hit)) HitObject(hit.collider->GameObject());
  if (GameObject().ActiveInHierarchy()) Transform().SetPosition(Transform().Position() + step);
}

void ProjectileBase::OnCollisionEnter(const host::physics::Collision& collision) { HitObject(collision.GameObject()); }

void ProjectileBase::HitObject(host::GameObject& struck) {
  // The sweep and the collision callback can both report a contact; once the projectile is
  // inactive, later reports are ignored and the effects are not applied again.
  if (!GameObject().ActiveInHierarchy()) return;
  MakeHit(struck.GetComponentInParent<HitZone>());
  ExtensionSceneObject::Despawn(GameObject(), true);
}

void ProjectileBase::MakeHit(HitZone* hitZone) {
  const host::Vector3 impact = Transform().Position();
  // Without a zone, only the indirect effects and the pooled hit effect below take place.
  if (hitZone != nullptr) {
    const host::Ref<HitZone> zone(hitZone);
    for (const auto& effect : directHitEffects) {
      // An effect may destroy the zone or switch it off, so this is checked before each one.
      // TakeHit below asks only that the zone still exists, so a zone switched off by an effect
      // still gets its hit.
      if (!zone || !zone->GameObject().ActiveInHierarchy()) break;
      effect->ApplyHit(*zone, impact);
    }
    if (zone) zone->TakeHit();
  }
  for (const auto& effect : indirectHitEffects) effect->ApplyHit(Engine(), impact);
  if (effectHit != nullptr && pool) pool->TryGetObject(effectHit, Transform().Position());
}

// Ends movementSeq together with the object, so that it does not run on while the projectile is
// inactive.
void ProjectileBase::OnDisable() { movementSeq.Kill(); }
