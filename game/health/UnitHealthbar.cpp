/*
 * Runs a bar that sits at its unit's screen point and hides when not needed. SetUnitData binds the
 * unit and waits for its health to report OnInited, upon which Initialize subscribes to changes.
 * Health events then set the fill and show or hide the bar, while TickUpdate moves it and counts
 * down to hiding it.
 */
#include "game/health/UnitHealthbar.h"

#include "game/flow/services/CameraController.h"
#include "game/health/FillFraction.h"
#include "game/health/ScreenPlacement.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

void UnitHealthbar::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<UnitHealthbar>("UnitHealthbar")
      .Base<HealthSystemListener>()
      .Field("slider", &UnitHealthbar::slider)
      .Field("sliderBack", &UnitHealthbar::sliderBack)
      .Field("timeVisible", &UnitHealthbar::timeVisible)
      .Field("lockActivePercentage", &UnitHealthbar::lockActivePercentage);
}

// Leaves out the base OnCreate, so no automatic search runs and the target comes from SetUnitData.
void UnitHealthbar::OnCreate() {
  cam = CameraController::MainCamera();
  rectTransform = GetComponent<host::ui::RectTransform>();
}

void UnitHealthbar::SetUnitData(IHealthDirecting& entity) {
  healthSystem_ = entity.Health();
  if (slider) {
    // The health fills itself and raises OnHealthChanged before OnInited, so subscribing this late
    // keeps that first refill from showing the bar.
    if (healthSystem_) healthSystem_->OnInited.Add(this, &UnitHealthbar::Initialize);
    sliderBack->GameObject().SetActive(sliderActivity);
  }
  targetPosition = healthSystem_ ? &healthSystem_->Transform() : nullptr;
}

void UnitHealthbar::Initialize() {
  HealthSystem()->OnInited.Remove(this, &UnitHealthbar::Initialize);
  HealthbarListener::Initialize();
}

void UnitHealthbar::UpdateMaxHealth() {
  maxValue = HealthSystem()->MaxHealth();
  // Only the fill changes here; a new maximum does not bring a hidden bar into view.
  slider->SetFillAmount(FillFraction(HealthSystem()->CurrentHealth(), maxValue));
}

void UnitHealthbar::UpdateHealth() {
  const float current = HealthSystem()->CurrentHealth();
  if (current <= 0.0f) {
    SetActivity(false);
    return;
  }
  const float ratio = FillFraction(current, maxValue);
  slider->SetFillAmount(ratio);
  SetActivity(true);
  // Above the threshold, each change restarts the countdown. With a threshold of 0.3, a ratio of
  // 0.5 starts one and 0.2 does not.
  if (ratio > lockActivePercentage) timer.emplace(timeVisible);
}

void UnitHealthbar::TickUpdate() {
  if (!sliderActivity) return;
  UpdatePosition();
  UpdateTimer(Engine().Time().DeltaTime());
}

void UnitHealthbar::UpdatePosition() {
  if (targetPosition && rectTransform) PlaceAtScreenPointOf(cam, *rectTransform, targetPosition->Position());
}

void UnitHealthbar::UpdateTimer(float tick) {
  if (!timer || !timer->Tick(tick)) return;
  timer.reset();
  SetActivity(false);
}

void UnitHealthbar::SetActivity(bool active) {
  // Read before the flag is overwritten, so OnShown goes out only when a hidden bar appears, not
  // on repeated hits.
  const bool comesOnShow = active && !sliderActivity;
  sliderActivity = active;
  sliderBack->GameObject().SetActive(active);
  if (comesOnShow) OnShown.Raise(*this);
}
