#pragma once

#include "game/health/HealthSystemListener.h"

// A bar that reads its health's maximum once initialised and follows every change of health and
// of the maximum until deinitialised or destroyed.
class HealthbarListener : public HealthSystemLogic::Listeners::HealthSystemListener {
 public:
  virtual void UpdateHealth() = 0;
  virtual void UpdateMaxHealth() = 0;

 protected:
  void OnDestroy() override;
  void Initialize() override;
  void Deinitialize() override;
};
