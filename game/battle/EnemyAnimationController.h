#pragma once

#include <string>

#include "game/battle/EnemyMovementComponent.h"
#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "game/health/HitZone.h"
#include "game/player/ShooterBase.h"
#include "game/player/UnitAnimationsController.h"
#include "host/core/Ref.h"

// An enemy's animations: its attacks, the hits on its head and body zones, its own jumps and its
// death. Nothing plays after the death, so the fall is the last thing seen.
class EnemyAnimationController : public UnitAnimationsController {
 public:
  void HandleAttack() override { SetTrigger(attack); }
  void HandleHeadshot() override { SetTrigger(headshot); }
  void HandleBodyshot() override { SetTrigger(bodyshot); }
  void HandleMove() { SetTrigger(move); }
  void HandleDeath(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnStart() override;
  void SubscribeForEvents() override;
  void UnsubscribeFromEvents() override;

  std::string attack = "Attack";
  std::string headshot = "Headshot";
  std::string bodyshot = "Bodyshot";
  std::string move = "Move";
  std::string death = "Death";
  host::Ref<HealthSystemLogic::HealthSystem> health;
  host::Ref<ShooterBase> shooter;
  host::Ref<EnemyMovementComponent> movement;
  // Never looked up: a search could not tell the head zone from the body zone.
  host::Ref<HitZone> headZone;
  host::Ref<HitZone> bodyZone;
};
