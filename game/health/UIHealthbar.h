/*
 * Declares a bar that redraws on health events alone and so declines frame steps.
 */
#pragma once

#include "game/health/HealthbarListener.h"
#include "host/core/Ref.h"
#include "host/ui/Image.h"

class PlayerEntity;

// The player's always visible fill bar in the screen overlay.
class UIHealthbar : public HealthbarListener {
 public:
  void ListenPlayerHealth(PlayerEntity& playerEntity);
  void UpdateMaxHealth() override;
  void UpdateHealth() override;

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Image> slider;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // Used only for the first binding; ListenPlayerHealth changes the followed health and leaves
  // this as it was.
  host::Ref<PlayerEntity> player;
  // The maximum as last read by UpdateMaxHealth.
  float maxValue = 0.0f;
};
