/*
 * Subscribes a bar to changes of health and of its maximum. The maximum is read first, so a
 * derived bar has it before an event can call UpdateHealth.
 */
#include "game/health/HealthbarListener.h"

void HealthbarListener::OnDestroy() {
  Deinitialize();
  HealthSystemListener::OnDestroy();
}

void HealthbarListener::Initialize() {
  HealthSystemListener::Initialize();
  UpdateMaxHealth();
  HealthSystem()->OnMaxHealthChanged.Add(this, &HealthbarListener::UpdateMaxHealth);
  HealthSystem()->OnHealthChanged.Add(this, &HealthbarListener::UpdateHealth);
}

void HealthbarListener::Deinitialize() {
  HealthSystemListener::Deinitialize();
  // Checked because OnDestroy calls this directly, without the guard in InvokeDeinitialize.
  if (auto* health = HealthSystem()) {
    health->OnMaxHealthChanged.Remove(this, &HealthbarListener::UpdateMaxHealth);
    health->OnHealthChanged.Remove(this, &HealthbarListener::UpdateHealth);
  }
}
