/*
 * Connects the events of the player's shooter, health and unit to animation triggers. At start it
 * fills the references that content left empty and then hands over to the base start; the
 * subscriptions are made through those references, and one that is still null is skipped. The
 * handlers defined in this class pass a trigger name to the base class, with death going through a
 * different call from the others.
 */
#include "game/player/PlayerAnimationController.h"

#include "host/content/TypeBuilder.h"

void PlayerAnimationController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PlayerAnimationController>("PlayerAnimationController")
      .Base<UnitAnimationsController>()
      .Field("aiming", &PlayerAnimationController::aiming)
      .Field("throwing", &PlayerAnimationController::throwing)
      .Field("death", &PlayerAnimationController::death)
      .Field("stun", &PlayerAnimationController::stun)
      .Field("unit", &PlayerAnimationController::unit)
      .Field("health", &PlayerAnimationController::health)
      .Field("shooter", &PlayerAnimationController::shooter)
      .Field("bodyZone", &PlayerAnimationController::bodyZone);
}

void PlayerAnimationController::OnStart() {
  // Looked up only when no reference was set, so one assigned in content wins. The lookups come
  // before the base start, so that it finds them filled.
  if (!shooter) shooter = GetComponentInChildren<PlayerShooter>();
  if (!health) health = GetComponentInChildren<HealthSystemLogic::HealthSystem>();
  if (!unit) unit = GetComponentInChildren<UnitBase>();
  UnitAnimationsController::OnStart();
}

void PlayerAnimationController::SubscribeForEvents() {
  if (shooter) {
    shooter->OnAttackStarted.Add(this, &PlayerAnimationController::HandleAim);
    // PlayerShooter raises this after the throw has been made and the charge reset; a release
    // without a charge does not raise it.
    shooter->OnAttackFired.Add(this, &PlayerAnimationController::HandleThrow);
  }
  if (health) health->OnDied.Add(this, &PlayerAnimationController::HandleDeath);
  // The player shows no body hit, but a kind derived from this one may.
  if (bodyZone) bodyZone->OnHitTaken.Add(this, &PlayerAnimationController::HandleBodyshot);
  if (unit) unit->OnStunTaken.Add(this, &PlayerAnimationController::HandleStun);
}

void PlayerAnimationController::UnsubscribeFromEvents() {
  if (shooter) {
    shooter->OnAttackStarted.Remove(this, &PlayerAnimationController::HandleAim);
    shooter->OnAttackFired.Remove(this, &PlayerAnimationController::HandleThrow);
  }
  if (unit) unit->OnStunTaken.Remove(this, &PlayerAnimationController::HandleStun);
  if (bodyZone) bodyZone->OnHitTaken.Remove(this, &PlayerAnimationController::HandleBodyshot);
}

void PlayerAnimationController::HandleDeath(HealthAffectInfo&) { SetLastTrigger(death); }
