#pragma once

#include "game/health/HealthSystemListener.h"

namespace HealthSystemLogic::Affectors {

// A steady drain of health per second of game time while initialised; it goes on after death.
class HealthDecay : public Listeners::HealthSystemListener {
 public:
  bool IsDecaying() const { return isDecaying; }
  void SetIsDecaying(bool value) { isDecaying = value; }

  static void RegisterType(host::content::TypeRegistry& registry);

  float DecayRate = 5.0f;

 protected:
  void Initialize() override { isDecaying = true; }
  void Deinitialize() override { isDecaying = false; }
  void OnUpdate() override;

 private:
  bool isDecaying = false;
};

}  // namespace HealthSystemLogic::Affectors
