#pragma once

#include "game/health/HealthSystemListener.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"

class PlayerEntity;

// The player's always visible fill bar in the screen overlay.
class UIHealthbar : public HealthSystemLogic::Listeners::HealthSystemListener {
 public:
  void ListenPlayerHealth(PlayerEntity& playerEntity);
  void UpdateMaxHealth();
  void UpdateHealth();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Image> slider;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnDestroy() override;
  void Initialize() override;
  void Deinitialize() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<PlayerEntity> player;
  float maxValue = 0.0f;
};
