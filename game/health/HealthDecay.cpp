/*
 * Drains the followed health a little every frame while the flag set by Initialize is on.
 */
#include "game/health/HealthDecay.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace HealthSystemLogic::Affectors {

void HealthDecay::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HealthDecay>("HealthSystemLogic::Affectors::HealthDecay")
      .Base<HealthSystemListener>()
      .Field("DecayRate", &HealthDecay::DecayRate, host::content::Min(0));
}

// Scaling by frame time makes the drain independent of frame rate: at the default rate of 5, a
// 0.02 second frame takes 0.1 health.
void HealthDecay::OnUpdate() {
  if (!isDecaying) return;
  // The followed health may have been destroyed before this listener.
  if (auto* health = HealthSystem()) health->TakeDamage(DecayRate * Engine().Time().DeltaTime());
}

}  // namespace HealthSystemLogic::Affectors
