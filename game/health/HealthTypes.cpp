/*
 * Describes the health components to the type registry under fixed string names.
 * RegisterHealthTypes is the way in: it describes the core types itself, then passes the registry
 * to the listener group and the bar group, whose types describe their own fields. The order keeps
 * HealthSystemListener ahead of the bars and effects that name it as their base.
 */
#include "game/health/HealthTypes.h"

#include "game/health/BlinkDeactivateOnDeath.h"
#include "game/health/DamageNumbers.h"
#include "game/health/DespawnAfterDeathClip.h"
#include "game/health/DespawnOnDeath.h"
#include "game/health/DestructableObject.h"
#include "game/health/EnemyHealthBarsIniter.h"
#include "game/health/HealthBlock.h"
#include "game/health/HealthDecay.h"
#include "game/health/HealthHealer.h"
#include "game/health/HealthSystem.h"
#include "game/health/HealthSystemListener.h"
#include "game/health/HealthVfxHandler.h"
#include "game/health/HealthbarDiscrete.h"
#include "game/health/HitZone.h"
#include "game/health/UIHealthbar.h"
#include "game/health/UnitHealthbar.h"
#include "host/content/TypeBuilder.h"

namespace {
void RegisterHealthListeners(host::content::TypeRegistry& registry) {
  // Stays first, ahead of types such as HealthVfxHandler that name it as their base.
  HealthSystemLogic::Listeners::HealthSystemListener::RegisterType(registry);
  HealthSystemLogic::Affectors::HealthDecay::RegisterType(registry);
  HealthSystemLogic::Affectors::HealthHealer::RegisterType(registry);
  HealthSystemLogic::Listeners::HealthVfxHandler::RegisterType(registry);
  BlinkDeactivateOnDeath::RegisterType(registry);
  DespawnAfterDeathClip::RegisterType(registry);
  DespawnOnDeath::RegisterType(registry);
}

// UIHealthbar and UnitHealthbar name HealthSystemListener as their base and pass over
// HealthbarListener, the class between, which has no fields of its own.
void RegisterHealthBars(host::content::TypeRegistry& registry) {
  UnitHealthbar::RegisterType(registry);
  HealthBlock::RegisterType(registry);
  HealthbarDiscrete::RegisterType(registry);
  UIHealthbar::RegisterType(registry);
  EnemyHealthBarsIniter::RegisterType(registry);
  DamageNumbers::RegisterType(registry);
}
}  // namespace

void RegisterHealthTypes(host::content::TypeRegistry& registry) {
  using HealthSystemLogic::HealthSystem;
  // SetMaxHealth is overloaded, so the cast picks the one-argument form, which raises no event. A
  // CurrentHealth set before OnStart does not last, because OnStart refills to the maximum.
  registry.Component<HealthSystem>("HealthSystemLogic::HealthSystem")
      .Property("CurrentHealth", &HealthSystem::CurrentHealth, &HealthSystem::SetCurrentHealth)
      .Property("MaxHealth", &HealthSystem::MaxHealth,
                static_cast<void (HealthSystem::*)(float)>(&HealthSystem::SetMaxHealth), host::content::Range(0, 1e9));
  registry.Component<HitZone>("HitZone")
      .Field("incomingDmgMultiplier", &HitZone::incomingDmgMultiplier)
      .Field("healthSystem", &HitZone::healthSystem);
  // The string and the member are separate names: "DefaultHitZone" fills defaultHitZone, so
  // renaming the member need not change the registered name.
  registry.Component<DestructableObject>("DestructableObject")
      .Field("health", &DestructableObject::health)
      .Field("DefaultHitZone", &DestructableObject::defaultHitZone);
  registry.Component<DurableObject>("DurableObject");
  RegisterHealthListeners(registry);
  RegisterHealthBars(registry);
}
