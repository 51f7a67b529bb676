#pragma once

#include "game/player/ProjectilePoolData.h"
#include "game/uikit/ObjectPoolController.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"
#include "host/tween/Tween.h"

namespace host::content {
class TypeRegistry;
}

// A unit's thrower: takes a projectile of the current kind from the pool at the hand and throws
// it at a world point. When to throw is the derived shooter's business.
class ShooterBase : public host::Component {
 public:
  const ProjectilePoolData* CurrentProjData() const { return currentProjData; }
  void SetCurrentProjData(const ProjectilePoolData* data) { currentProjData = data; }

  virtual void ShootAt(host::Vector3 targetPos);
  virtual void ChangeProjectile(const ProjectilePoolData* projData);
  // Cancels the running attack sequence without completing it.
  virtual void Interrupt();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnAttackStarted;
  host::Event<> OnAttackFired;
  host::Event<> OnAttackComplete;

 protected:
  void OnInject(host::DiContainer& container) override;

  host::Ref<Quillworks::ObjectPool::ObjectPoolController> objectPool;
  const ProjectilePoolData* currentProjData = nullptr;
  float delayBeforeAttack = 0.3f;
  float delayAfterAttack = 0.4f;
  float fallStr = 5.0f;
  host::Ref<host::Transform> sourceOfShooting;
  const ProjectilePoolData* cachedProjData = nullptr;
  host::tween::Sequence shootingSeq;
};
