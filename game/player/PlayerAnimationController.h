/*
 * Declares the handlers that turn combat events into named triggers, together with the references
 * whose events call them.
 */
#pragma once

#include <string>

#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "game/health/HitZone.h"
#include "game/player/PlayerShooter.h"
#include "game/player/UnitAnimationsController.h"
#include "game/player/UnitBase.h"
#include "host/core/Ref.h"

// The player's animations: aiming from the press, the throw on release, stuns and the death,
// after which nothing else plays.
class PlayerAnimationController : public UnitAnimationsController {
 public:
  // A press refused by the shooter's cooldown raises no attack start, so it plays no aim.
  void HandleAim() { SetTrigger(aiming); }
  void HandleThrow() { SetTrigger(throwing); }
  void HandleStun() { SetTrigger(stun); }
  void HandleDeath(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnStart() override;
  void SubscribeForEvents() override;
  void UnsubscribeFromEvents() override;

  // The trigger names are registered fields with these defaults, so content can change them
  // without touching the handlers.
  std::string aiming = "Aiming";
  std::string throwing = "Throwing";
  std::string death = "Death";
  std::string stun = "Stun";
  host::Ref<UnitBase> unit;
  host::Ref<HealthSystemLogic::HealthSystem> health;
  host::Ref<PlayerShooter> shooter;
  // Optional: unlike the three references above, it is not looked up at start.
  host::Ref<HitZone> bodyZone;
};
