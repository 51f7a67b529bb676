/*
 * Maps a screen point to a spot on the lane and eases the unit towards it frame by frame. Init has
 * to run first, since it places the unit and sets the shift, plane and edges used later. A drag
 * only writes wantedPoint, while StartMoving and EndMoving switch the following on and off.
 * isMoveComplete records that the end of a move has been reported, so that release and arrival do
 * not both report it.
 */
#include "game/player/PlayerDraggable.h"

#include "game/flow/services/CameraController.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/math/Mathf.h"
#include "host/math/Ray.h"

void PlayerDraggable::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PlayerDraggable>("PlayerDraggable")
      .Field("movementLerpSeverity", &PlayerDraggable::movementLerpSeverity)
      .Field("_dragPoint", &PlayerDraggable::_dragPoint);
}

void PlayerDraggable::OnInject(host::DiContainer& container) { playerLane = container.TryResolve<PlayerLaneDefiner>(); }

void PlayerDraggable::Init() {
  host::Transform& unit = Transform();
  if (!_dragPoint) _dragPoint = unit;
  const host::Vector3 lane = playerLane->Transform().Position();
  unit.SetPosition(lane);
  const host::Vector3 dragPosition = _dragPoint->Position();
  // Measured after the unit has moved to the lane. With no drag point set, the unit itself serves
  // as one and the shift is zero.
  _dragShift = dragPosition - unit.Position();
  wantedPoint = dragPosition;
  dragPlane = host::Plane(host::Vector3::Up(), dragPosition);
  leftEdge = lane.x - playerLane->HalfWidth();
  rightEdge = lane.x + playerLane->HalfWidth();
  isInit = true;
}

void PlayerDraggable::DragToScreenPoint(host::Vector2 screenPoint) {
  const host::Ray ray = CameraController::MainCamera()->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  float enter = 0.0f;
  dragPlane.Raycast(ray, enter);
  const host::Vector3 point = ray.GetPoint(enter);
  // The edges limit the drag point, not the unit's origin: with the lane at x 0 and a half width
  // of 3, a finger at x 5 gives 3. Keeping the current z rules out any pull along the depth.
  wantedPoint = {host::Mathf::Clamp(point.x, leftEdge, rightEdge), point.y, _dragPoint->Position().z};
}

void PlayerDraggable::StartMoving() {
  if (isMovementBlocked) return;
  isUpdatesPosition = true;
  StartMovementInternal();
}

void PlayerDraggable::EndMoving() {
  if (isMovementBlocked) return;
  isUpdatesPosition = false;
  if (!isMoveComplete) EndMovementInternal();
}

void PlayerDraggable::SetMovementBlocked(bool state) {
  // EndMoving returns early once blocked, so it must run before the flag is set. Unblocking does
  // not resume the following; that takes another StartMoving.
  if (state) EndMoving();
  isMovementBlocked = state;
}

void PlayerDraggable::StartMovementInternal() {
  isMoveComplete = false;
  OnMovementStart.Raise();
}

void PlayerDraggable::EndMovementInternal() {
  isMoveComplete = true;
  OnMovementEnd.Raise();
}

void PlayerDraggable::OnUpdate() {
  if (!isUpdatesPosition) return;
  host::Transform& unit = Transform();
  const host::Vector3 current = unit.Position() + _dragShift;
  if (host::Vector3::Distance(current, wantedPoint) > distEpsilon) {
    if (isMoveComplete) StartMovementInternal();
    const float t = host::Mathf::Clamp01(movementLerpSeverity);
    // Covers a share of the remaining gap each frame: with 0.5, a gap of 1 shrinks to 0.5, 0.25,
    // 0.125 and 0.0625, which is within distEpsilon, so the next frame reports the end.
    const host::Vector3 next = current + (wantedPoint - current) * t;
    unit.SetPosition(next - _dragShift);
  } else if (!isMoveComplete) {
    EndMovementInternal();
  }
}
