/*
 * Moves an enemy between grid cells with jump tweens and keeps its reservation in step with its
 * destination. An ordinary move raises the start event, shifts the reservation, starts the jump
 * and raises the landing subscribers when it ends; the first of those runs and clears the
 * once-only listeners. Forced moves and knockbacks interrupt the current jump and skip these
 * events. The grid is looked up on enabling and the moves use it unchecked, so they need that step
 * first.
 */
#include "game/battle/EnemyMovementComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "game/battle/IEnemyGrid.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"
#include "host/tween/TransformTweens.h"

void EnemyMovementComponent::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyMovementComponent>("EnemyMovementComponent")
      .Field("jumpHeight", &EnemyMovementComponent::jumpHeight)
      .Field("jumpTime", &EnemyMovementComponent::jumpTime)
      .Field("movedTR", &EnemyMovementComponent::movedTR, host::content::OwnComponentByDefault());
}

// Subscribed first, so the once-only listeners run before every later landing subscriber.
void EnemyMovementComponent::OnCreate() {
  OnMovementComplete.Add(this, &EnemyMovementComponent::CallFleetingMovementEnd);
  // The first jump's once-only listener must not allocate in the level's frames.
  OnMovementCompleteFleeting.Reserve(1);
}

void EnemyMovementComponent::OnEnable() {
  if (!positioningController) positioningController = Engine().Scenes().FindObjectOfType<IEnemyGrid>();
}

void EnemyMovementComponent::OnDisable() { StopCompletely(); }

host::Transform& EnemyMovementComponent::Moved() {
  if (!movedTR) movedTR = Transform();
  return *movedTR;
}

bool EnemyMovementComponent::TryMoveLegally(std::function<void()> onComplete) {
  IEnemyGrid& grid = *positioningController;
  const host::Vector2Int from = grid.GetClosestCoord(Moved().Position());
  const std::vector<host::Vector2Int>& free = grid.FindFreeAdjacent(from);
  if (free.empty()) return false;
  // The coordinate is copied out of the grid's reused list before MoveTo raises events, whose
  // listeners may ask for neighbours again.
  const host::Vector2Int target =
      free[static_cast<std::size_t>(Engine().Random().Range(0, static_cast<int>(free.size())))];
  MoveTo(target, std::move(onComplete));
  return true;
}

void EnemyMovementComponent::MoveTo(host::Vector2Int coord, std::function<void()> onComplete) {
  movementTween.Kill();
  if (onComplete) OnMovementCompleteFleeting.Add(this, std::move(onComplete));
  OnMoveStart.Raise();
  // Reserved at take-off, not at landing, so no other mover finds the target free while this one
  // is in the air.
  positioningController->MoveReservation(*this, coord);
  StartJump(coord);
  // A subscriber added to OnMovementComplete in mid-flight waits for the next jump. Once-only
  // listeners are raised from the live event and still run at this landing.
  landingSubscribers_ = OnMovementComplete.Snapshot();
  // A copy, so a landing subscriber that starts the next jump cannot overwrite the list being raised.
  movementTween.OnComplete([this] {
    const host::EventSnapshot<> subscribers = landingSubscribers_;
    subscribers.Raise();
  });
}

void EnemyMovementComponent::MoveTo(host::Vector3 destination, std::function<void()> onComplete) {
  MoveTo(positioningController->GetClosestCoord(destination), std::move(onComplete));
}

bool EnemyMovementComponent::IsMovementLegal(host::Vector3 destination) const {
  const IEnemyGrid& grid = *positioningController;
  // The mover's own reservation counts as well, so a point on the cell it holds is not legal.
  return !grid.Reserved()[grid.GetClosestCoord(destination)].IsPresent();
}

void EnemyMovementComponent::ForcedMovement(host::Vector2Int coord, std::function<void()> onComplete) {
  Interrupt();
  positioningController->MoveReservation(*this, coord);
  StartJump(coord);
  // The callback goes straight to the tween, because Interrupt has just emptied the once-only
  // listeners and the landing event is not raised for forced moves.
  movementTween.OnComplete(std::move(onComplete));
}

void EnemyMovementComponent::TakeKnockback(float power) {
  const IEnemyGrid& grid = *positioningController;
  const host::Vector2Int from = grid.GetClosestCoord(Transform().Position());
  const int lanes = static_cast<int>(std::nearbyint(power));
  const int laneCount = grid.Reserved().Size().y;
  // A power of 0.5 rounds to 0 and has no effect, not even on a jump in flight; the same goes for
  // an enemy already in the last lane.
  if (lanes < 1 || from.y >= laneCount - 1) return;
  Interrupt();
  // Tries the farthest lane first and comes back towards the enemy. From lane 1 of 5, a power of
  // 2.5 rounds to 2, so lane 3 is tried, then lane 2. Reserved cells on the way do not block a
  // free one behind them.
  for (int lane = std::min(laneCount - 1, from.y + lanes); lane > from.y; --lane) {
    const host::Vector2Int cell{from.x, lane};
    if (!grid.Reserved()[cell].IsPresent()) {
      ForcedMovement(cell, nullptr);
      return;
    }
  }
}

void EnemyMovementComponent::Interrupt() {
  movementTween.Kill();
  OnMovementCompleteFleeting.Clear();
}

void EnemyMovementComponent::StopCompletely() {
  // The grid can be unset if none was found on enabling, and disabling still has to stop the
  // tween.
  if (positioningController) positioningController->RemoveReservedFor(*this);
  Interrupt();
}

void EnemyMovementComponent::CallFleetingMovementEnd() {
  OnMovementCompleteFleeting.Raise();
  OnMovementCompleteFleeting.Clear();
}

void EnemyMovementComponent::StartJump(host::Vector2Int coord) {
  const host::Vector3 centre = positioningController->CellsPos()[coord];
  movementTween = host::tween::Jump(Moved(), centre, jumpHeight, 1, jumpTime).SetSnapping(false).SetTarget(this);
}
