#pragma once

#include "game/player/ProjectileBase.h"
#include "game/player/ProjectilePoolData.h"

// A projectile that fans out into several of one kind when thrown.
class ProjectileMultiple : public ProjectileBase {
 public:
  ProjectileMultiple() { flightSpeed = 10.0f; }

  void ThrowTo(host::Vector3 wantedPoint, float falldown) override;
  // This projectile alone, without fanning out.
  void SimpleThrow(host::Vector3 wantedPoint, float falldown) { ProjectileBase::ThrowTo(wantedPoint, falldown); }

  static void RegisterType(host::content::TypeRegistry& registry);

  int projectilesCount = 3;
  float angleSeparation = 30.0f;
  const ProjectilePoolData* myData = nullptr;

 protected:
  void OnInject(host::DiContainer& container) override;

 private:
  host::Ref<Quillworks::ObjectPool::ObjectPoolController> poolController;
  std::vector<ProjectileMultiple*> fan_;  // kept between throws so a throw allocates nothing
};
