#pragma once

#include <optional>

#include "game/health/HealthbarListener.h"
#include "game/health/IHealthDirecting.h"
#include "game/health/IOnTickUpdater.h"
#include "game/health/Timer.h"
#include "host/camera/Camera.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Transform.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

// A small pooled bar over a unit: shown when its health changes, hidden again after a while
// unless health is low, and at once when the unit dies. Stepped by the health-bar initialiser.
class UnitHealthbar : public HealthbarListener, public IOnTickUpdater {
 public:
  void SetUnitData(IHealthDirecting& entity);
  void TickUpdate() override;
  void UpdateHealth() override;
  void UpdateMaxHealth() override;
  void UpdatePosition();
  void UpdateTimer(float tick);
  bool SliderActivity() const { return sliderActivity; }

  // Raised when the bar comes on show.
  host::Event<UnitHealthbar&> OnShown;

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Image> slider;
  host::Ref<host::ui::Image> sliderBack;
  float timeVisible = 1.0f;
  float lockActivePercentage = 0.25f;

 protected:
  // Only finds the camera and the rectangle: the bar waits for its unit's first activation.
  void OnCreate() override;
  // Also stops waiting for the first activation of the unit.
  void Initialize() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void SetActivity(bool active);

  float maxValue = 0.0f;
  bool sliderActivity = false;
  host::Ref<host::Transform> targetPosition;
  std::optional<Timer> timer;
  host::Ref<host::Camera> cam;
  host::Ref<host::ui::RectTransform> rectTransform;
};
