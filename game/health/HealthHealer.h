#pragma once

#include "game/health/HealthSystemListener.h"
#include "host/schedule/Routine.h"

namespace HealthSystemLogic::Affectors {

// Heals its health once, or repeatedly at an interval of game time; for scenes to bind.
class HealthHealer : public Listeners::HealthSystemListener {
 public:
  bool IsHealing() const { return isHealing; }
  void SetIsHealing(bool value) { isHealing = value; }

  void StartHealing();
  void StopHealing();
  void Heal() { Heal(HealAmount); }
  void Heal(int healAmount);

  static void RegisterType(host::content::TypeRegistry& registry);

  int HealAmount = 0;
  bool HealByTime = false;
  float HealInterval = 0.1f;

 protected:
  void Initialize() override { isHealing = true; }
  void Deinitialize() override { isHealing = false; }
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Routine HealRoutine();

  bool isHealing = false;
  host::RoutineHandle _healRoutine;
};

}  // namespace HealthSystemLogic::Affectors
