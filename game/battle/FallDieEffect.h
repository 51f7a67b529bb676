#pragma once

#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "host/core/Ref.h"
#include "host/particles/ParticleEffect.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Bursts a particle effect on each death of a health system: the enemy's death puff.
class FallDieEffect : public host::Component {
 public:
  void PerformDie(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<HealthSystemLogic::HealthSystem> healthSystem;
  host::Ref<host::ParticleEffect> effect;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};
