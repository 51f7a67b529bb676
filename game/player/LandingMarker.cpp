/*
 * Shows where a charging throw will land. Power changes from the shooter switch the view on or
 * off, and while it is shown each late update places it again.
 */
#include "game/player/LandingMarker.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void LandingMarker::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<LandingMarker>("LandingMarker").Field("view", &LandingMarker::view).Field("spot", &LandingMarker::spot);
}

void LandingMarker::OnInject(host::DiContainer& container) { player_ = container.TryResolve<PlayerEntity>(); }

void LandingMarker::OnStart() {
  shooter_ = player_ ? dynamic_cast<PlayerShooter*>(player_->Shooter()) : nullptr;
  // Returning before the subscription keeps ShowPower from running without a view, and shown_
  // stays false, so late updates do nothing.
  if (!shooter_ || !view) {
    Engine().Log().Error("The landing marker '" + Name() + "' needs the player's shooter and a view to show.");
    return;
  }
  shooter_->OnCurrentPowerChanged.Add(this, &LandingMarker::ShowPower);
  // The event reports only changes, so the present power is applied once by hand.
  ShowPower(shooter_->AccumulatedPower());
}

void LandingMarker::OnDestroy() {
  if (shooter_) shooter_->OnCurrentPowerChanged.Remove(this, &LandingMarker::ShowPower);
}

void LandingMarker::OnLateUpdate() {
  if (shown_) Place();
}

void LandingMarker::ShowPower(float power) {
  // Shown with the gauge, so that both appear together.
  shown_ = power >= UIShooterListener::kShownFromPower;
  view->SetActive(shown_);
  if (shown_) Place();
}

// For a target at x 2, z 12, the marker takes only z 12 and the spot takes both; each keeps its
// own height.
void LandingMarker::Place() {
  const host::Vector3 target = shooter_->TargetFor(shooter_->AccumulatedPower());
  host::Transform& own = Transform();
  const host::Vector3 at = own.Position();
  own.SetPosition({at.x, at.y, target.z});
  if (spot) {
    const host::Vector3 spotAt = spot->Position();
    spot->SetPosition({target.x, spotAt.y, target.z});
  }
}
