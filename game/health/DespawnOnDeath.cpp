/*
 * Takes the object out of play with no delay or animation: OnCreate looks up a health if none was
 * assigned and subscribes to its death, and the handler despawns the object directly.
 */
#include "game/health/DespawnOnDeath.h"

#include "game/uikit/Extensions.h"
#include "host/content/TypeBuilder.h"

void DespawnOnDeath::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<DespawnOnDeath>("DespawnOnDeath").Field("healthSystem", &DespawnOnDeath::healthSystem);
}

void DespawnOnDeath::OnCreate() {
  if (!healthSystem) healthSystem = GetComponentInChildren<HealthSystemLogic::HealthSystem>(true);
  healthSystem->OnDied.Add(this, &DespawnOnDeath::HealthSystem_OnDied);
}

void DespawnOnDeath::HealthSystem_OnDied(HealthAffectInfo&) { ExtensionComponent::Despawn(*this, true); }
