/*
 * Gathers the hits and stuns of the player's zones into events of the whole unit and reacts to its
 * death. Start subscribes to the health and to the zones found among the children; a zone's hit is
 * raised again as the unit's own, which drives the vibration. A stun stops attack and movement,
 * announces itself and leaves a timer to announce its end.
 */
#include "game/player/PlayerEntity.h"

#include <vector>

#include "game/flow/services/HapticsManager.h"
#include "game/health/HitZone.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/tween/TweenManager.h"

void PlayerEntity::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PlayerEntity>("PlayerEntity")
      .Base<UnitBase>()
      .Field("draggable", &PlayerEntity::draggable)
      .Field("attackedPoint", &PlayerEntity::attackedPoint)
      .Field("headHitzone", &PlayerEntity::headHitzone);
}

void PlayerEntity::OnInject(host::DiContainer& container) {
  endGameController = container.TryResolve<IEndGameController>();
}

void PlayerEntity::OnStart() {
  health->OnDied.Add(this, &PlayerEntity::Health_OnDied);
  InitHitzones();
}

void PlayerEntity::InitHitzones() {
  std::vector<HitZone*> zones;
  GameObject().GetComponentsInChildren(zones);
  for (HitZone* zone : zones) {
    zone->OnHitTaken.Add(this, &PlayerEntity::HitTaken);
    zone->OnStunTaken.Add(this, &PlayerEntity::TakeStun);
  }
  OnHitTaken.Add(this, &PlayerEntity::PlayHitVibration);
}

void PlayerEntity::HitTaken() { OnHitTaken.Raise(); }

void PlayerEntity::PlayHitVibration() { HapticsManager::PlayVibration(host::HapticPattern::HeavyImpact); }

void PlayerEntity::TakeStun(float duration) {
  // Attack and movement are stopped here because PlayerController ignores the pointer once the
  // stun is announced, so a release would no longer stop them.
  shooter->Interrupt();
  draggable->EndMoving();
  OnStunTaken.Raise();
  // Earlier timers run on: each ends a stun, so control returns with the earliest.
  Engine().Service<host::tween::TweenManager>().NewSequence().SetTarget(this).AppendInterval(duration).AppendCallback(
      [this] { OnStunEnd.Raise(); });
}

void PlayerEntity::Health_OnDied(HealthAffectInfo&) {
  shooter->Interrupt();
  // The stun timers have this object as their target, so a stun still running at death raises no
  // end and does not hand control back.
  Engine().Service<host::tween::TweenManager>().KillAll(this);
  endGameController->Defeat();
}
