/*
 * Connects an enemy's shooter, hit zones, movement and health to its animation triggers.
 * References left unset are looked up first where that is possible, then subscriptions are made
 * for those that exist. Each handler fires the trigger named by its field, and death uses
 * SetLastTrigger instead of the ordinary SetTrigger.
 */
#include "game/battle/EnemyAnimationController.h"

#include "host/content/TypeBuilder.h"

void EnemyAnimationController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyAnimationController>("EnemyAnimationController")
      .Base<UnitAnimationsController>()
      .Field("attack", &EnemyAnimationController::attack)
      .Field("headshot", &EnemyAnimationController::headshot)
      .Field("bodyshot", &EnemyAnimationController::bodyshot)
      .Field("move", &EnemyAnimationController::move)
      .Field("death", &EnemyAnimationController::death)
      .Field("health", &EnemyAnimationController::health)
      .Field("shooter", &EnemyAnimationController::shooter)
      .Field("movement", &EnemyAnimationController::movement)
      .Field("headZone", &EnemyAnimationController::headZone)
      .Field("bodyZone", &EnemyAnimationController::bodyZone);
}

void EnemyAnimationController::OnStart() {
  // Searched for only when empty, so a reference already assigned is kept.
  if (!shooter) shooter = GetComponentInChildren<ShooterBase>();
  if (!movement) movement = GetComponentInChildren<EnemyMovementComponent>();
  if (!health) health = GetComponentInChildren<HealthSystemLogic::HealthSystem>();
  // Called last, so the base's start-up finds the references already filled.
  UnitAnimationsController::OnStart();
}

void EnemyAnimationController::SubscribeForEvents() {
  if (shooter) shooter->OnAttackStarted.Add(this, &EnemyAnimationController::HandleAttack);
  // The zones are optional: with one unset, hits on it simply play no animation.
  if (headZone) headZone->OnHitTaken.Add(this, &EnemyAnimationController::HandleHeadshot);
  if (bodyZone) bodyZone->OnHitTaken.Add(this, &EnemyAnimationController::HandleBodyshot);
  // A knockback is a forced jump and raises no move start, so only the enemy's own jumps play.
  if (movement) movement->OnMoveStart.Add(this, &EnemyAnimationController::HandleMove);
  if (health) health->OnDied.Add(this, &EnemyAnimationController::HandleDeath);
}

void EnemyAnimationController::UnsubscribeFromEvents() {
  // Each removal names the same owner and method as its Add, and checks the reference again
  // because the other component may be gone by now. The subscription to OnDied is not among those
  // removed here.
  if (shooter) shooter->OnAttackStarted.Remove(this, &EnemyAnimationController::HandleAttack);
  if (headZone) headZone->OnHitTaken.Remove(this, &EnemyAnimationController::HandleHeadshot);
  if (bodyZone) bodyZone->OnHitTaken.Remove(this, &EnemyAnimationController::HandleBodyshot);
  if (movement) movement->OnMoveStart.Remove(this, &EnemyAnimationController::HandleMove);
}

// Inside the killing damage, before the projectile reports the hit, so that hit plays nothing.
void EnemyAnimationController::HandleDeath(HealthAffectInfo&) { SetLastTrigger(death); }
