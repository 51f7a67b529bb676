/*
 * Ties a component to the health system it follows. Creation and SetHealthSystem lead to
 * InvokeInitialize, which calls the derived hook only once a target is known; destruction leads to
 * InvokeDeinitialize, which is guarded the same way.
 */
#include "game/health/HealthSystemListener.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace HealthSystemLogic::Listeners {

void HealthSystemListener::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HealthSystemListener>("HealthSystemLogic::Listeners::HealthSystemListener")
      .Field("HealthSystem", &HealthSystemListener::healthSystem_)
      .Field("_autoInitialize", &HealthSystemListener::_autoInitialize)
      .Field("_findHealthSystemIfNull", &HealthSystemListener::_findHealthSystemIfNull);
}

void HealthSystemListener::OnCreate() {
  if (_autoInitialize) InvokeInitialize();
}

void HealthSystemListener::OnDestroy() { InvokeDeinitialize(); }

void HealthSystemListener::SetHealthSystem(HealthSystemLogic::HealthSystem* healthSystem) {
  // Cleared before InvokeInitialize runs, so that passing null ends in the error log and not in a
  // new search.
  _findHealthSystemIfNull = false;
  // Must come before the assignment, because the derived hook unsubscribes from whatever
  // healthSystem_ holds.
  InvokeDeinitialize();
  healthSystem_ = healthSystem;
  InvokeInitialize();
}

void HealthSystemListener::InvokeInitialize() {
  if (healthSystem_) {
    Initialize();
    return;
  }
  if (_findHealthSystemIfNull) {
    healthSystem_ = FindHealthSystem();
    if (healthSystem_) {
      Initialize();
      return;
    }
  }
  Engine().Log().Error("There`s no HealthSystem for " + GameObject().Name() + "!");
}

void HealthSystemListener::InvokeDeinitialize() {
  if (healthSystem_) Deinitialize();
}

HealthSystemLogic::HealthSystem* HealthSystemListener::FindHealthSystem() const {
  using HealthSystemLogic::HealthSystem;
  // The nearest match wins: a health on this object hides one below it, and either hides one on a
  // parent.
  if (auto* own = GetComponent<HealthSystem>()) return own;
  if (auto* below = GetComponentInChildren<HealthSystem>(false)) return below;
  return GetComponentInParent<HealthSystem>(true);
}

}  // namespace HealthSystemLogic::Listeners
