/*
 * Runs an enemy's attack as a timed sequence: a wait, the throw and its fired event, a second
 * wait, then the completion events. The start event and the choice of ammo come before the first
 * wait. The throw aims at the player and is either exact or shifted by a random miss. The player
 * and the roster come from injection, with a scene search on enabling as the fallback, and the
 * level's settings are stored at the first enabling. Disabling interrupts the attack.
 */
#include "game/battle/EnemyShooterComponent.h"

#include <utility>

#include "game/player/PlayerEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/math/Vector3.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"

void EnemyShooterComponent::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyShooterComponent>("EnemyShooterComponent")
      .Base<ShooterBase>()
      .Field("missChance", &EnemyShooterComponent::missChance, host::content::Range(0, 100))
      .Field("missMagnitudeLimits", &EnemyShooterComponent::missMagnitudeLimits)
      .Field("isUsesSpecialAmmo", &EnemyShooterComponent::isUsesSpecialAmmo)
      .Field("defaultAmmo", &EnemyShooterComponent::defaultAmmo);
}

void EnemyShooterComponent::OnInject(host::DiContainer& container) {
  ShooterBase::OnInject(container);
  player = container.TryResolve<PlayerEntity>();
  enemiesController = container.TryResolve<EnemiesController>();
}

// The first attack's once-only listener must not allocate in the level's frames.
void EnemyShooterComponent::OnCreate() { OnAttackCompleteOnce.Reserve(1); }

void EnemyShooterComponent::OnEnable() {
  host::SceneManager& scenes = Engine().Scenes();
  if (!player) player = scenes.FindObjectOfType<PlayerEntity>();
  if (!enemiesController) enemiesController = scenes.FindObjectOfType<EnemiesController>();
  // Later enablings stop here, so the settings and the ammo choices below are made once per
  // shooter.
  if (levelSettings) return;
  // Without a roster the level's defaults hold: no special projectiles, so only the default ammo.
  levelSettings = enemiesController ? enemiesController->EnemySettings() : LevelEnemySettings{};
  // Besides switching specials off, this keeps TryRandomizeAmmo from picking an index in an empty
  // list.
  if (levelSettings->specialAmmoAvailable.empty()) isUsesSpecialAmmo = false;
  // Each projectile fills in for the other: a shooter with only a current one returns to it after
  // a special, and one with only a default starts with it.
  if (defaultAmmo == nullptr) defaultAmmo = currentProjData;
  if (currentProjData == nullptr) ChangeProjectile(defaultAmmo);
}

void EnemyShooterComponent::OnDisable() { Interrupt(); }

void EnemyShooterComponent::Shoot(std::function<void()> onAttackCompleteOnce) {
  if (onAttackCompleteOnce) OnAttackCompleteOnce.Add(this, std::move(onAttackCompleteOnce));
  DoShootingSequence();
}

void EnemyShooterComponent::DoShootingSequence() {
  OnAttackStarted.Raise();
  TryRandomizeAmmo();
  // With delays of 0.3 before and 0.5 after, the throw and the fired event come at 0.3 and
  // completion at 0.8. The callbacks run in the order they are appended, so the fired event
  // follows the throw.
  shootingSeq = Engine()
                    .Service<host::tween::TweenManager>()
                    .NewSequence()
                    .AppendInterval(delayBeforeAttack)
                    .AppendCallback([this] { MakeShootingAttemt(); })
                    .AppendCallback([this] { ResolveOnFire(); })
                    .AppendInterval(delayAfterAttack)
                    .AppendCallback([this] { ResolveOnComplete(); })
                    .SetTarget(this)
                    .Play();
}

void EnemyShooterComponent::TryRandomizeAmmo() {
  if (!isUsesSpecialAmmo) return;
  // The throw after a special uses the default ammo without a roll, so even a very high chance can
  // only alternate the two.
  if (isLastAmmoWasSpecial) {
    ChangeProjectile(defaultAmmo);
    isLastAmmoWasSpecial = false;
    return;
  }
  // With a chance of 20, a draw of 15 gives a special and a draw of exactly 20 does not.
  if (!Roll100Against(levelSettings.value().specialAmmoChance)) {
    ChangeProjectile(defaultAmmo);
    return;
  }
  const auto& specials = levelSettings.value().specialAmmoAvailable;
  ChangeProjectile(specials[static_cast<std::size_t>(Engine().Random().Range(0, static_cast<int>(specials.size())))]);
  isLastAmmoWasSpecial = true;
}

void EnemyShooterComponent::MakeShootingAttemt() {
  // A player without its point to throw at is thrown at where it stands.
  const host::Transform* attacked = player->AttackedPoint();
  const host::Vector3 target = (attacked != nullptr ? *attacked : player->Transform()).Position();
  // A successful roll means a miss: with a miss chance of 30, a draw of 10 misses and a draw of 70
  // hits. A chance of 0 always hits.
  if (!Roll100Against(missChance)) {
    ShootAt(target);
    return;
  }
  host::Random& random = Engine().Random();
  const float magnitude = random.Range(missMagnitudeLimits.x, missMagnitudeLimits.y);
  const bool over = random.Range(0, 2) == 1;
  // The sum is not normalised again. For a level throw with magnitude 2, a short miss shifts the
  // target 2 units towards the shooter and 2 down, while an over miss shifts it 2 straight up.
  const host::Vector3 direction =
      over ? host::Vector3::Up() : (sourceOfShooting->Position() - target).Normalized() + host::Vector3::Down();
  ShootAt(target + magnitude * direction);
}

void EnemyShooterComponent::ResolveOnFire() { OnAttackFired.Raise(); }

void EnemyShooterComponent::ResolveOnComplete() {
  OnAttackComplete.Raise();
  OnAttackCompleteOnce.Raise();
  OnAttackCompleteOnce.Clear();
}

bool EnemyShooterComponent::Roll100Against(float target) { return Engine().Random().PercentRoll(target); }

void EnemyShooterComponent::Interrupt() {
  ShooterBase::Interrupt();
  // Without this, a once-only listener of the interrupted attack would run when the next attack
  // completes.
  ClearTemporaryActions();
}

void EnemyShooterComponent::ClearTemporaryActions() { OnAttackCompleteOnce.Clear(); }
