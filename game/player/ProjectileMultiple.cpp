/*
 * Turns one throw into a fan: the thrown projectile is joined by extras taken from the pool at its
 * own position, and each one flies to its own turned copy of the aimed point. All go through
 * SimpleThrow, because ThrowTo on an extra would fan out again.
 */
#include "game/player/ProjectileMultiple.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/math/Quaternion.h"
#include "host/scene/Transform.h"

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
  fan_.reserve(static_cast<std::size_t>(projectilesCount));
}

void ProjectileMultiple::ThrowTo(host::Vector3 wantedPoint, float falldown) {
  fan_.clear();
  fan_.push_back(this);
  for (int i = 1; i < projectilesCount; ++i) {
    // A kind that cannot be made fails every take alike: the fan is what could be made.
    auto* extra = poolController->TryGetObjectWith<ProjectileMultiple>(myData, Transform().Position());
    if (extra == nullptr) break;
    fan_.push_back(extra);
  }
  const auto count = static_cast<float>(fan_.size());
  const host::Vector3 toTarget = wantedPoint - Transform().Position();
  for (std::size_t i = 0; i < fan_.size(); ++i) {
    // Spreads the angles evenly around the aimed direction: three projectiles 30 degrees apart get
    // -30, 0 and 30, two get -15 and 15, and a lone one gets 0. Counting the fan rather than
    // projectilesCount keeps it centred when fewer were made.
    const float angle = angleSeparation * (static_cast<float>(i) - (count - 1.0f) * 0.5f);
    const host::Vector3 offset = host::Quaternion::AngleAxis(angle, host::Vector3::Up()) * toTarget;
    fan_[i]->SimpleThrow(fan_[i]->Transform().Position() + offset, falldown);
  }
}
