#pragma once

#include "game/health/HealthSystem.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

namespace HealthSystemLogic::Listeners {

// Follows one health system: finds it or is given it, and calls the derived class's Initialize
// and Deinitialize so that subscribing and unsubscribing each happen in one place.
class HealthSystemListener : public host::Component {
 public:
  HealthSystemLogic::HealthSystem* HealthSystem() const { return healthSystem_.Get(); }
  // Points the listener at another health system; automatic searches are off from here on.
  void SetHealthSystem(HealthSystemLogic::HealthSystem* healthSystem);

  virtual void InvokeInitialize();
  virtual void InvokeDeinitialize();

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  // Called only with a health system set.
  virtual void Initialize() {}
  // Called only while a health system is set.
  virtual void Deinitialize() {}

  host::Ref<HealthSystemLogic::HealthSystem> healthSystem_;
  bool _autoInitialize = true;
  bool _findHealthSystemIfNull = true;

 private:
  HealthSystemLogic::HealthSystem* FindHealthSystem() const;
};

}  // namespace HealthSystemLogic::Listeners
