#include "game/health/HealthTypes.h"

#include "game/health/DestructableObject.h"
#include "game/health/HealthSystem.h"
#include "game/health/HitZone.h"
#include "host/content/TypeBuilder.h"

void RegisterHealthTypes(host::content::TypeRegistry& registry) {
  using HealthSystemLogic::HealthSystem;
  registry.Component<HealthSystem>("HealthSystemLogic::HealthSystem")
      .Property("CurrentHealth", &HealthSystem::CurrentHealth, &HealthSystem::SetCurrentHealth)
      .Property("MaxHealth", &HealthSystem::MaxHealth,
                static_cast<void (HealthSystem::*)(float)>(&HealthSystem::SetMaxHealth), host::content::Min(0));
  registry.Component<HitZone>("HitZone")
      .Field("incomingDmgMultiplier", &HitZone::incomingDmgMultiplier)
      .Field("healthSystem", &HitZone::healthSystem);
  registry.Component<DestructableObject>("DestructableObject")
      .Field("health", &DestructableObject::health)
      .Field("DefaultHitZone", &DestructableObject::defaultHitZone);
  registry.Component<DurableObject>("DurableObject");
}
