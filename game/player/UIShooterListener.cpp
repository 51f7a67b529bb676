/*
 * Keeps the power gauge in step with the player's shooter. The shooter's events drive the fill and
 * the visibility through SetValue, while TickUpdate only moves a visible gauge to the unit's
 * screen position. The offsets and the lane edge are taken once in OnCreate, so OnStart and the
 * ticks rely on it having run.
 */
#include "game/player/UIShooterListener.h"

#include "game/flow/services/CameraController.h"
#include "game/health/FillFraction.h"
#include "game/health/ScreenPlacement.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void UIShooterListener::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<UIShooterListener>("UIShooterListener")
      .Field("slider", &UIShooterListener::slider)
      .Field("view", &UIShooterListener::view)
      .Field("offsetCheckDistance", &UIShooterListener::offsetCheckDistance);
}

void UIShooterListener::OnInject(host::DiContainer& container) {
  playerLane = container.TryResolve<PlayerLaneDefiner>();
  player = container.TryResolve<PlayerEntity>();
}

void UIShooterListener::OnCreate() {
  cam = CameraController::MainCamera();
  rectTransform = GetComponent<host::ui::RectTransform>();
  shooter = dynamic_cast<PlayerShooter*>(player->Shooter());
  const host::Vector3 o = shooter->Transform().Position() - player->Transform().Position();
  // Both offsets derive from the hand's offset o: with o.x = -0.5 the right one gets x = 0.5, the
  // mirrored hand, and the left one x = -1, twice as far out as the hand.
  playerRightOffset = {-o.x, o.y, o.z};
  playerLeftOffset = o + host::Vector3::Right() * o.x;
  leftEdge = playerLane->LeftEdge();
  targetPosition = &player->Transform();
}

void UIShooterListener::OnStart() {
  // The maximum must be set before the first SetValue, which divides the fill by it; the events
  // report only later changes.
  maxValue = static_cast<float>(shooter->MaxPower());
  shooter->OnMaxPowerChanged.Add(this, &UIShooterListener::SetMax);
  SetValue(shooter->AccumulatedPower());
  shooter->OnCurrentPowerChanged.Add(this, &UIShooterListener::SetValue);
}

void UIShooterListener::OnDestroy() {
  if (!shooter) return;
  shooter->OnMaxPowerChanged.Remove(this, &UIShooterListener::SetMax);
  shooter->OnCurrentPowerChanged.Remove(this, &UIShooterListener::SetValue);
}

void UIShooterListener::SetValue(float value) {
  isActive = value >= kShownFromPower;
  view->SetActive(isActive);
  slider->SetFillAmount(FillFraction(value, maxValue));
}

void UIShooterListener::TickUpdate() {
  if (!isActive) return;
  if (!targetPosition || !rectTransform) return;
  const host::Vector3 p = targetPosition->Position();
  const bool nearLeftEdge = host::Vector3::Distance(p, leftEdge) <= offsetCheckDistance;
  const host::Vector3 offset = nearLeftEdge ? playerRightOffset : playerLeftOffset;
  // The gauge grows away from the unit from its side's edge, so that it never covers a unit that
  // the camera shows small.
  const float sideEdge = offset.x < 0.0f ? 1.0f : 0.0f;
  // A pivot x of 1 pins the gauge's right edge to the point, 0 its left edge. It is written only
  // when the side changes.
  if (rectTransform->Pivot().x != sideEdge) rectTransform->SetPivot({sideEdge, rectTransform->Pivot().y});
  PlaceAtScreenPointOf(cam, *rectTransform, p + offset);
}
