/*
 * Heals the followed health either once per StartHealing call or, with `HealByTime`, repeatedly
 * from a routine that runs until StopHealing. Both ways go through Heal.
 */
#include "game/health/HealthHealer.h"

#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"

namespace HealthSystemLogic::Affectors {

void HealthHealer::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HealthHealer>("HealthSystemLogic::Affectors::HealthHealer")
      .Base<HealthSystemListener>()
      .Field("HealAmount", &HealthHealer::HealAmount)
      .Field("HealByTime", &HealthHealer::HealByTime)
      .Field("HealInterval", &HealthHealer::HealInterval);
}

void HealthHealer::StartHealing() {
  if (!HealByTime) {
    Heal(HealAmount);
    return;
  }
  // Ends a routine still running from an earlier call, so that two never heal at the same time.
  StopHealing();
  // Set before the routine starts, because its loop tests this flag first.
  isHealing = true;
  _healRoutine = StartRoutine(HealRoutine());
}

void HealthHealer::StopHealing() {
  if (!IsRoutineRunning(_healRoutine)) return;
  StopRoutine(_healRoutine);
  _healRoutine = {};
  isHealing = false;
}

void HealthHealer::Heal(int healAmount) {
  auto* health = HealthSystem();
  if (health == nullptr) return;  // the listener has already reported the missing health
  HealthAffectInfo heal(static_cast<float>(healAmount), health->Transform().Position());
  health->TakeHeal(heal);
}

host::Routine HealthHealer::HealRoutine() {
  while (isHealing) {
    // Healing comes before the wait, so the first portion does not take an interval to arrive.
    Heal(HealAmount);
    co_await host::WaitSeconds{HealInterval};
  }
  _healRoutine = {};
}

}  // namespace HealthSystemLogic::Affectors
