#pragma once

#include "game/player/UnitBase.h"
#include "host/core/Ref.h"
#include "host/particles/ParticleEffect.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Shows a particle effect over a unit while it is stunned. An enemy ends a running stun before it
// takes the next, so the effect starts again and stops with the later stun.
class StunEffect : public host::Component {
 public:
  void StartStun();
  // Particles already out live their time.
  void EndStun();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<UnitBase> enemy;
  host::Ref<host::ParticleEffect> effect;

 protected:
  void OnStart() override;
};
