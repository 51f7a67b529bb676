#include "game/player/ProjectileBase.h"

#include <cmath>

#include "game/health/HitZone.h"
#include "game/player/ProjectileMultiple.h"
#include "game/uikit/Extensions.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/math/Quaternion.h"
#include "host/physics/Collider.h"
#include "host/scene/Transform.h"

void ProjectilePoolData::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<ProjectilePoolData>("ProjectilePoolData").Base<Quillworks::ObjectPool::PoolableObjectData>();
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

void ProjectileBase::ThrowTo(host::Vector3 wantedPoint, float falldown) {
  const host::Vector3 position = Transform().Position();
  const host::Vector3 toTarget = wantedPoint - position;
  const host::Vector3 ahead = host::Vector3::ProjectOnPlane(toTarget, host::Vector3::Up()).Normalized();
  Transform().SetRotation(host::Quaternion::LookRotation(ahead, host::Vector3::Up()));
  sidewardSpeed = ahead.x * flightSpeed / std::fabs(ahead.z);
  mainSpeed = ahead.z >= 0.0f ? flightSpeed : -flightSpeed;
  gravity = falldown;
  const float flightTime = toTarget.Magnitude() / flightSpeed;
  verticalSpeed = toTarget.y / flightTime + flightTime * falldown * 0.5f;
}

void ProjectileBase::OnUpdate() {
  const float deltaTime = Engine().Time().DeltaTime();
  verticalSpeed -= deltaTime * gravity;
  const host::Vector3 step{deltaTime * sidewardSpeed, deltaTime * verticalSpeed, deltaTime * mainSpeed};
  host::physics::RaycastHit hit;
  if (rigidbody && rigidbody->SweepTest(step, step.Magnitude(), hit)) HitObject(hit.collider->GameObject());
  if (GameObject().ActiveInHierarchy()) Transform().SetPosition(Transform().Position() + step);
}

void ProjectileBase::OnCollisionEnter(const host::physics::Collision& collision) { HitObject(collision.GameObject()); }

void ProjectileBase::HitObject(host::GameObject& struck) {
  if (!GameObject().ActiveInHierarchy()) return;
  MakeHit(struck.GetComponentInParent<HitZone>());
  ExtensionSceneObject::Despawn(GameObject(), true);
}

void ProjectileBase::MakeHit(HitZone* hitZone) {
  const host::Vector3 impact = Transform().Position();
  if (hitZone != nullptr) {
    const host::Ref<HitZone> zone(hitZone);
    for (const auto& effect : directHitEffects) {
      if (!zone || !zone->GameObject().ActiveInHierarchy()) break;
      effect->ApplyHit(*zone);
    }
    if (zone) zone->TakeHit();
  }
  for (const auto& effect : indirectHitEffects) effect->ApplyHit(Engine(), impact);
  if (effectHit != nullptr && pool) pool->GetObject(effectHit, Transform().Position());
}

void ProjectileBase::OnDisable() { movementSeq.Kill(); }

void ProjectileMultiple::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ProjectileMultiple>("ProjectileMultiple")
      .Base<ProjectileBase>()
      .Field("projectilesCount", &ProjectileMultiple::projectilesCount, host::content::Range(1, 100))
      .Field("angleSeparation", &ProjectileMultiple::angleSeparation, host::content::Min(0))
      .Field("myData", &ProjectileMultiple::myData, host::content::Required());
}

void ProjectileMultiple::OnInject(host::DiContainer& container) {
  ProjectileBase::OnInject(container);
  poolController = container.TryResolve<Quillworks::ObjectPool::ObjectPoolController>();
}

void ProjectileMultiple::ThrowTo(host::Vector3 wantedPoint, float falldown) {
  const int count = projectilesCount;
  fan_.clear();
  fan_.push_back(this);
  for (int i = 1; i < count; ++i) {
    host::GameObject& extra = poolController->GetObject(myData, Transform().Position());
    fan_.push_back(extra.GetComponent<ProjectileMultiple>());
  }
  const host::Vector3 toTarget = wantedPoint - Transform().Position();
  for (std::size_t i = 0; i < fan_.size(); ++i) {
    const float angle = angleSeparation * (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f);
    const host::Vector3 offset = host::Quaternion::AngleAxis(angle, host::Vector3::Up()) * toTarget;
    fan_[i]->SimpleThrow(fan_[i]->Transform().Position() + offset, falldown);
  }
}
