#pragma once

#include <functional>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2Int.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class Transform;
}
namespace host::content {
class TypeRegistry;
}

class IEnemyGrid;

// Moves one enemy from cell to cell of the enemy grid by jumping: ordinary moves to a free
// neighbour (with start and landing events) and forced moves such as knockbacks (without). Its
// jumps are tweens targeted at this mover, so killing the mover's tweens stops them.
class EnemyMovementComponent : public host::Component {
 public:
  // Jumps to a random free neighbouring cell; false, with nothing raised, when there is none.
  bool TryMoveLegally(std::function<void()> onComplete);
  // An ordinary jump; the target is not tested for legality.
  void MoveTo(host::Vector2Int coord, std::function<void()> onComplete);
  void MoveTo(host::Vector3 destination, std::function<void()> onComplete);
  // True when the cell nearest to the point holds no reservation.
  bool IsMovementLegal(host::Vector3 destination) const;
  // A jump the enemy did not choose: interrupts the current one and raises no movement events.
  void ForcedMovement(host::Vector2Int coord, std::function<void()> onComplete);
  // Pushes the enemy back towards higher lanes by `power` lanes, rounded halves to even.
  void TakeKnockback(float power);
  // Stops the jump in flight where it is (the reservation stays) and drops the once-only listeners.
  void Interrupt();
  // Frees every cell this mover holds, then interrupts.
  void StopCompletely();
  void CallFleetingMovementEnd();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnMoveStart;
  host::Event<> OnMovementComplete;
  host::Event<> OnMovementCompleteFleeting;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // The moved transform; the own one, remembered, when unset.
  host::Transform& Moved();
  void StartJump(host::Vector2Int coord);

  float jumpHeight = 1.0f;
  float jumpTime = 0.5f;
  host::Ref<host::Transform> movedTR;
  host::Ref<IEnemyGrid> positioningController;
  host::tween::Tween movementTween;
  // OnMovementComplete's subscribers when the ordinary jump in flight started.
  host::EventSnapshot<> landingSubscribers_;
};
