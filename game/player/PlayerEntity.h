#pragma once

#include "game/flow/services/IEndGameController.h"
#include "game/health/HealthAffectInfo.h"
#include "game/player/PlayerDraggable.h"
#include "game/player/UnitBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Transform.h"

namespace host::content {
class TypeRegistry;
}

// The player's unit: turns its zones' hits into vibration and their stuns into timed stuns of the
// whole unit, and declares the defeat when its health dies.
class PlayerEntity : public UnitBase {
 public:
  PlayerDraggable* Draggable() const { return draggable.Get(); }
  void SetDraggable(PlayerDraggable* value) { draggable = value; }
  host::Transform* AttackedPoint() const { return attackedPoint.Get(); }
  // The zone that takes head hits, where the unit has one: their numbers are marked.
  HitZone* HeadHitzone() const { return headHitzone.Get(); }

  void InitHitzones();
  void HitTaken();
  void TakeStun(float duration);
  void Health_OnDied(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnHitTaken;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnStart() override;

 private:
  void PlayHitVibration();

  host::Ref<IEndGameController> endGameController;
  host::Ref<PlayerDraggable> draggable;
  host::Ref<host::Transform> attackedPoint;
  host::Ref<HitZone> headHitzone;
};
