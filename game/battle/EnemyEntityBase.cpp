/*
 * Runs an enemy's decision loop and its reactions to hits, stuns, knockback and death. BeginAct
 * starts the first wait; each wait ends in DecideAction, which throws or jumps and passes on a
 * callback that starts the next wait. Zone hits meet in OnAnyHitTaken, which vibrates and may ask
 * for a jump. A stun replaces the pending wait with its own, while death and disabling end the
 * loop.
 */
#include "game/battle/EnemyEntityBase.h"

#include <utility>

#include "game/battle/EnemyShooterComponent.h"
#include "game/flow/services/HapticsManager.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/tween/TweenManager.h"

void EnemyEntityBase::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyEntityBase>("EnemyEntityBase")
      .Base<UnitBase>()
      .Field("delayOnBegin", &EnemyEntityBase::delayOnBegin)
      .Field("delayBetweenActions", &EnemyEntityBase::delayBetweenActions)
      .Field("isMovesAfterHit", &EnemyEntityBase::isMovesAfterHit)
      .Field("throwsBeforeJump", &EnemyEntityBase::throwsBeforeJump, host::content::Range(1, 1000))
      .Field("mover", &EnemyEntityBase::mover)
      .Field("headHitzone", &EnemyEntityBase::headHitzone)
      .Field("disabledOnDeath", &EnemyEntityBase::disabledOnDeath);
}

// Subscribed before the hit zones are linked, so a hit vibrates before it asks for a jump.
void EnemyEntityBase::OnCreate() {
  // Null when the shooter is of another type; MakeAShot then waits instead of throwing.
  shooterEnemy = dynamic_cast<EnemyShooterComponent*>(shooter.Get());
  OnStunEnd.Add(this, &EnemyEntityBase::ClearStun);
  OnAnyHitTaken.Add(this, &EnemyEntityBase::PlayHitVibration);
}

void EnemyEntityBase::OnEnable() {
  RefreshMovementWaitLogic();
  SetAliveOnlyObjectsState(true);
}

void EnemyEntityBase::OnStart() { LinkHitzones(); }

void EnemyEntityBase::OnDisable() { StopLogic(); }

void EnemyEntityBase::LinkHitzones() {
  // A hit climbs in steps: the zone calls HeadHit or RegularHit, that event calls AnyHit, and
  // OnAnyHitTaken reaches ResolveHitTaken.
  OnRegularHitTaken.Add(this, &EnemyEntityBase::AnyHit);
  OnHeadHitTaken.Add(this, &EnemyEntityBase::AnyHit);
  OnAnyHitTaken.Add(this, &EnemyEntityBase::ResolveHitTaken);
  std::vector<HitZone*> zones;
  GameObject().GetComponentsInChildren(zones);
  for (HitZone* zone : zones) {
    // With no head zone assigned, every zone found counts as a regular one.
    if (zone == headHitzone.Get()) {
      zone->OnHitTaken.Add(this, &EnemyEntityBase::HeadHit);
    } else {
      zone->OnHitTaken.Add(this, &EnemyEntityBase::RegularHit);
    }
    zone->OnStunTaken.Add(this, &EnemyEntityBase::TakeStun);
    zone->OnKnockbackTaken.Add(this, &EnemyEntityBase::TakeKnockback);
  }
  health->OnDied.Add(this, &EnemyEntityBase::Health_OnDied);
}

void EnemyEntityBase::DelayAndDecide(float waitTime, std::function<void()> onCompleteExtra) {
  // Stops a late callback from the mover or shooter from restarting the loop of a dead enemy.
  if (health->IsDead()) return;
  host::tween::Sequence sequence =
      Engine().Service<host::tween::TweenManager>().NewSequence().SetTarget(this).AppendInterval(waitTime);
  if (onCompleteExtra) sequence.AppendCallback(std::move(onCompleteExtra));
  logicSeq = sequence.OnComplete([this] { DecideAction(); }).Play();
}

void EnemyEntityBase::DelayAndDecide() {
  DelayAndDecide(Engine().Random().Range(delayBetweenActions.x, delayBetweenActions.y), nullptr);
}

void EnemyEntityBase::BeginAct() { DelayAndDecide(delayOnBegin, nullptr); }

void EnemyEntityBase::DecideAction() {
  if (IsDestroyed()) return;
  // With throwsBeforeJump at 2, the enemy throws at 2 and at 1, then tries to jump at 0. A jump
  // wanted because of a hit skips the remaining throws.
  if (!isMovementWantedBecauseHit && throwsToMove > 0) {
    --throwsToMove;
    MakeAShot();
    return;
  }
  // A refused jump becomes a throw and skips the refresh below, so the next decision tries to jump
  // again.
  if (!mover->TryMoveLegally([this] { DelayAndDecide(); })) {
    MakeAShot();
    return;
  }
  RefreshMovementWaitLogic();
}

void EnemyEntityBase::MakeAShot() {
  if (!shooterEnemy) {
    // With no throw there is no callback to continue the loop, so the next wait is started here.
    DelayAndDecide();
    return;
  }
  shooterEnemy->Shoot([this] { DelayAndDecide(); });
}

void EnemyEntityBase::TakeStun(float duration) {
  // A stun during a stun first ends the old one for its listeners. That also clears isStunned,
  // which is why the flag is set again further down.
  if (isStunned) OnStunEnd.Raise();
  if (shooter) shooter->Interrupt();
  if (mover) mover->Interrupt();
  // Without this the earlier wait would run out during the stun and the enemy would act.
  logicSeq.Kill();
  OnStunTaken.Raise();
  isStunned = true;
  // Taken after OnStunTaken, so listeners that subscribe to the stun's end in response are
  // included, while later ones are not.
  stunEndSubscribers_ = OnStunEnd.Snapshot();
  DelayAndDecide(duration, [this] { EndStunToItsSubscribers(); });
}

// A copy, so a subscriber that stuns again cannot overwrite the list being raised.
void EnemyEntityBase::EndStunToItsSubscribers() {
  const host::EventSnapshot<> subscribers = stunEndSubscribers_;
  subscribers.Raise();
}

void EnemyEntityBase::ClearStun() { isStunned = false; }

void EnemyEntityBase::TakeKnockback(float power) { mover->TakeKnockback(power); }

void EnemyEntityBase::StopLogic() {
  if (mover) mover->StopCompletely();
  if (shooter) shooter->Interrupt();
  // Ends the pending wait along with the other tweens targeted at this enemy.
  Engine().Service<host::tween::TweenManager>().KillAll(this);
}

void EnemyEntityBase::RefreshMovementWaitLogic() {
  throwsToMove = throwsBeforeJump;
  isMovementWantedBecauseHit = false;
}

void EnemyEntityBase::SetAliveOnlyObjectsState(bool state) {
  for (const host::Ref<host::GameObject>& object : disabledOnDeath) object->SetActive(state);
}

void EnemyEntityBase::AnyHit() { OnAnyHitTaken.Raise(); }

void EnemyEntityBase::HeadHit() { OnHeadHitTaken.Raise(); }

void EnemyEntityBase::RegularHit() { OnRegularHitTaken.Raise(); }

void EnemyEntityBase::ResolveHitTaken() {
  // Only records the wish; the jump waits for the next decision and does not cut short what is
  // running.
  if (isMovesAfterHit) isMovementWantedBecauseHit = true;
}

void EnemyEntityBase::PlayHitVibration() { HapticsManager::PlayVibration(host::HapticPattern::MediumImpact); }

void EnemyEntityBase::Health_OnDied(HealthAffectInfo&) {
  StopLogic();
  SetAliveOnlyObjectsState(false);
}
