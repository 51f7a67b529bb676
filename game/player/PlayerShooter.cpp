/*
 * Builds up throwing power during a charge and turns it into a throw at a lane's depth.
 * StartAttack begins a charge unless the cooldown is running, the frame update changes the power,
 * and Shoot aims, throws, resets the charge and starts the cooldown. Power changes go through one
 * setter, which also drives the haptic and the change event. A projectile change waits in
 * cachedProjData while a charge is on.
 */
#include "game/player/PlayerShooter.h"

#include <algorithm>
#include <cmath>

#include "game/flow/services/HapticsManager.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"

void PlayerShooter::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PlayerShooter>("PlayerShooter")
      .Base<ShooterBase>()
      .Field("chargeRate", &PlayerShooter::chargeRate)
      .Field("isReversabe", &PlayerShooter::isReversabe)
      .Field("innerCooldown", &PlayerShooter::innerCooldown);
}

void PlayerShooter::OnInject(host::DiContainer& container) {
  ShooterBase::OnInject(container);
  enemyLane = container.TryResolve<EnemyLaneDefiner>();
}

void PlayerShooter::SetAccumulatedPower(float value) {
  // Compares whole parts: 0.9 to 1.1 plays the haptic, 1.1 to 1.4 does not. The test for zero
  // keeps the reset after a throw silent.
  if (value != 0.0f && std::trunc(accumulatedPower) != std::trunc(value)) HapticsManager::PlayMinorHaptic();
  accumulatedPower = value;
  OnCurrentPowerChanged.Raise(value);
}

void PlayerShooter::SetMaxPower(int value) {
  maxPower = value;
  OnMaxPowerChanged.Raise(value);
}

void PlayerShooter::SetIsCharging(bool value) {
  // Read before the flag changes, so that a repeated true does not announce a second charge.
  const bool begun = value && !isCharging;
  isCharging = value;
  if (begun) OnChargeBegun.Raise();
}

// The limit equals the lane count, so full power selects the last lane: with 4 lanes, power 4
// gives row 3.
void PlayerShooter::Init() { SetMaxPower(enemyLane->LanesCount()); }

void PlayerShooter::StartAttack() {
  if (_innerCD > 0.0f) return;
  OnAttackStarted.Raise();
  SetIsCharging(true);
  windupListeners_ = OnWindupEnd.Snapshot();
  shootingSeq = Engine()
                    .Service<host::tween::TweenManager>()
                    .NewSequence()
                    .SetTarget(this)
                    .AppendInterval(delayBeforeAttack)
                    .AppendCallback([this] { windupListeners_.Raise(); });
}

void PlayerShooter::OnUpdate() {
  if (!isCharging) return;
  const float step = Engine().Time().DeltaTime() * chargeRate;
  const auto max = static_cast<float>(maxPower);
  // In this mode the power swings between zero and the maximum, turning at each end; otherwise it
  // stops at the maximum. At a rate of 2 per second, a maximum of 4 is reached in 2 seconds.
  if (isReversabe) {
    if (!isReverse) {
      SetAccumulatedPower(accumulatedPower + step);
      if (accumulatedPower > max) {
        SetAccumulatedPower(max);
        isReverse = true;
      }
    } else {
      SetAccumulatedPower(accumulatedPower - step);
      if (accumulatedPower < 0.0f) {
        SetAccumulatedPower(0.0f);
        isReverse = false;
      }
    }
  } else if (accumulatedPower < max) {
    SetAccumulatedPower(accumulatedPower + step);
    if (accumulatedPower > max) SetAccumulatedPower(max);
  }
}

void PlayerShooter::Shoot(float power) {
  // Reached when the press fell into the cooldown or the charge was interrupted: nothing is
  // thrown, and a pending wind-up is cancelled.
  if (!isCharging) {
    shootingSeq.Kill();
    return;
  }
  ShootAt(TargetFor(power));
  StopCharging();
  OnAttackFired.Raise();
  OnAttackComplete.Raise();
  UpdateProjectileData();
  StartCooldown();
}

// Halves to even: 1.5 selects the first lane and 2.5 the third.
int PlayerShooter::RowFor(float power) const {
  return std::min(static_cast<int>(std::nearbyint(power - 1.0f)), maxPower - 1);
}

host::Vector3 PlayerShooter::TargetFor(float power) const {
  const host::Vector3 hand = sourceOfShooting->Position();
  // With the first lane at z 10 and a separation of 2, power 3 gives row 2 and depth 14, while
  // power 0.2 gives row -1 and depth 8.
  const float depth = enemyLane->Transform().Position().z + enemyLane->Separation() * static_cast<float>(RowFor(power));
  return {hand.x, hand.y, depth};
}

void PlayerShooter::StopCharging() {
  SetAccumulatedPower(0.0f);
  isReverse = false;
  isCharging = false;
}

void PlayerShooter::Interrupt() {
  ShooterBase::Interrupt();
  StopCharging();
}

void PlayerShooter::ChangeProjectile(const ProjectilePoolData* projData) {
  // A newer request replaces one still waiting; null drops the waiting one and leaves the current
  // kind in place.
  cachedProjData = projData;
  if (!isCharging) UpdateProjectileData();
}

void PlayerShooter::UpdateProjectileData() {
  if (cachedProjData == nullptr) return;
  currentProjData = cachedProjData;
  cachedProjData = nullptr;
}

void PlayerShooter::StartCooldown() {
  _innerCD = innerCooldown;
  // Linear over its own length, so _innerCD reads as the seconds left: from 0.3 it is down to 0.1
  // after 0.2 seconds. StartAttack refuses until it reaches zero.
  Engine()
      .Service<host::tween::TweenManager>()
      .To(&_innerCD, 0.0f, innerCooldown, this)
      .SetEase(host::tween::Ease::Linear);
}
