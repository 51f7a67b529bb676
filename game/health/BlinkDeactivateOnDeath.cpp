/*
 * Starts a routine when the health system reports a death: it waits, blinks the model and then
 * calls Despawn.
 */
#include "game/health/BlinkDeactivateOnDeath.h"

#include "game/uikit/Extensions.h"
#include "host/content/TypeBuilder.h"

void BlinkDeactivateOnDeath::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<BlinkDeactivateOnDeath>("BlinkDeactivateOnDeath")
      .Field("healthSystem", &BlinkDeactivateOnDeath::healthSystem)
      .Field("model", &BlinkDeactivateOnDeath::model)
      .Field("waitStartDespawn", &BlinkDeactivateOnDeath::waitStartDespawn)
      .Field("blinkDuration", &BlinkDeactivateOnDeath::blinkDuration)
      .Field("blinkCount", &BlinkDeactivateOnDeath::blinkCount, host::content::Range(0, 1000));
}

void BlinkDeactivateOnDeath::OnCreate() { healthSystem->OnDied.Add(this, &BlinkDeactivateOnDeath::HealthSystem_OnDied); }

void BlinkDeactivateOnDeath::OnDestroy() {
  // The health system may already be gone by now, and then there is nothing to unsubscribe from.
  if (healthSystem) healthSystem->OnDied.Remove(this, &BlinkDeactivateOnDeath::HealthSystem_OnDied);
}

void BlinkDeactivateOnDeath::HealthSystem_OnDied(HealthAffectInfo&) { StartRoutine(Blink()); }

host::Routine BlinkDeactivateOnDeath::Blink() {
  co_await host::WaitSeconds{waitStartDespawn};
  // A round is two waits with the model hidden during the second, so a count of 5 at 0.1 s takes
  // about 1 s. Each round ends with the model shown, and a count of 0 goes straight to the
  // despawn.
  for (int i = 0; i < blinkCount; ++i) {
    co_await host::WaitSeconds{blinkDuration};
    model->SetActive(false);
    co_await host::WaitSeconds{blinkDuration};
    model->SetActive(true);
  }
  ExtensionComponent::Despawn(*this, true);
}
