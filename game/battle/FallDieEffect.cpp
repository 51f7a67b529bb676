/*
 * Plays a particle effect whenever the watched health system reports a death, from this
 * component's start until its destruction.
 */
#include "game/battle/FallDieEffect.h"

#include "host/content/TypeBuilder.h"

void FallDieEffect::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<FallDieEffect>("FallDieEffect")
      .Field("healthSystem", &FallDieEffect::healthSystem, host::content::Required())
      .Field("effect", &FallDieEffect::effect, host::content::Required());
}

void FallDieEffect::OnStart() { healthSystem->OnDied.Add(this, &FallDieEffect::PerformDie); }

void FallDieEffect::OnDestroy() {
  // The health system may be destroyed before this component, and then there is nothing to
  // unsubscribe from.
  if (healthSystem) healthSystem->OnDied.Remove(this, &FallDieEffect::PerformDie);
}

void FallDieEffect::PerformDie(HealthAffectInfo&) { effect->Play(); }
