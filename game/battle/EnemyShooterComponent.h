#pragma once

#include <functional>
#include <optional>

#include "game/battle/EnemiesController.h"
#include "game/battle/LevelEnemySettings.h"
#include "game/player/ShooterBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

class PlayerEntity;

// An enemy's thrower: one attack is a timed sequence (wind-up, throw, recovery) targeted at this
// shooter, aimed at the player's attacked point, missing over or short of it by chance, and now
// and then with a special projectile from the level's enemy settings, never twice in a row.
class EnemyShooterComponent : public ShooterBase {
 public:
  // Runs one attack; `onAttackCompleteOnce` (may be empty) runs once when it completes.
  void Shoot(std::function<void()> onAttackCompleteOnce);
  void DoShootingSequence();
  void TryRandomizeAmmo();
  void MakeShootingAttemt();
  void ResolveOnFire();
  void ResolveOnComplete();
  // A draw from 0 to 100, both included, strictly below `target`.
  bool Roll100Against(float target);
  // Ends the running attack at once, with no further events and no once-only listeners.
  void Interrupt() override;
  void ClearTemporaryActions();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnAttackCompleteOnce;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

  host::Ref<PlayerEntity> player;
  host::Ref<EnemiesController> enemiesController;
  float missChance = 50.0f;
  host::Vector2 missMagnitudeLimits{1.5f, 2.5f};
  bool isUsesSpecialAmmo = true;
  const ProjectilePoolData* defaultAmmo = nullptr;
  bool isLastAmmoWasSpecial = false;
  std::optional<LevelEnemySettings> levelSettings;
};
