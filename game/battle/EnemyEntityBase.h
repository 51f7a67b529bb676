#pragma once

#include <functional>
#include <vector>

#include "game/battle/EnemyMovementComponent.h"
#include "game/health/HealthAffectInfo.h"
#include "game/health/HitZone.h"
#include "game/player/UnitBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/scene/GameObject.h"
#include "host/tween/Tween.h"

namespace host::content {
class TypeRegistry;
}

class EnemyShooterComponent;

// An enemy unit. Its decision loop waits, then throws or jumps, then waits again; the loop is
// carried by tweens targeted at this enemy and by its mover's and shooter's once-only callbacks.
class EnemyEntityBase : public UnitBase {
 public:
  EnemyMovementComponent* Mover() const { return mover.Get(); }
  HitZone* HeadHitzone() const { return headHitzone.Get(); }

  // `onCompleteExtra` (may be empty) runs at the end of the wait, just before the decision.
  void DelayAndDecide(float waitTime, std::function<void()> onCompleteExtra);
  void DelayAndDecide();
  void BeginAct();
  void DecideAction();
  void MakeAShot();
  void TakeStun(float duration);
  void TakeKnockback(float power);
  void StopLogic();
  void RefreshMovementWaitLogic();
  void SetAliveOnlyObjectsState(bool state);
  void AnyHit();
  void HeadHit();
  void RegularHit();
  void ResolveHitTaken();
  void Health_OnDied(HealthAffectInfo& info);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnRegularHitTaken;
  host::Event<> OnHeadHitTaken;
  host::Event<> OnAnyHitTaken;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  float delayOnBegin = 1.0f;
  host::Vector2 delayBetweenActions{0.25f, 0.5f};
  bool isMovesAfterHit = false;
  int throwsBeforeJump = 1;
  host::Ref<EnemyMovementComponent> mover;
  host::Ref<HitZone> headHitzone;
  std::vector<host::Ref<host::GameObject>> disabledOnDeath;

  int throwsToMove = 1;
  bool isMovementWantedBecauseHit = false;
  host::Ref<EnemyShooterComponent> shooterEnemy;
  host::tween::Sequence logicSeq;
  bool isStunned = false;

 private:
  void LinkHitzones();
  void PlayHitVibration();
  void ClearStun();
  void EndStunToItsSubscribers();

  // OnStunEnd's subscribers when the running stun began.
  host::EventSnapshot<> stunEndSubscribers_;
};
