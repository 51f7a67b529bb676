#pragma once

#include "game/player/PlayerLaneDefiner.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Plane.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"

namespace host::content {
class TypeRegistry;
}

// Moves the player's unit along its lane: the finger's screen position, mapped onto a horizontal
// plane through the drag point and clamped to the lane, is where the drag point heads each frame.
class PlayerDraggable : public host::Component {
 public:
  bool IsInit() const { return isInit; }
  host::Vector3 DragShift() const { return _dragShift; }

  void Init();
  // Sets the target, also while blocked; only the following is blocked.
  void DragToScreenPoint(host::Vector2 screenPoint);
  void StartMoving();
  void EndMoving();
  void SetMovementBlocked(bool state);
  void StartMovementInternal();
  void EndMovementInternal();

  static void RegisterType(host::content::TypeRegistry& registry);

  static constexpr float distEpsilon = 0.1f;

  bool isUpdatesPosition = false;
  host::Event<> OnMovementStart;
  host::Event<> OnMovementEnd;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override { Init(); }
  void OnUpdate() override;

 private:
  host::Ref<PlayerLaneDefiner> playerLane;
  float movementLerpSeverity = 0.5f;
  host::Ref<host::Transform> _dragPoint;
  bool isInit = false;
  host::Vector3 _dragShift;
  host::Plane dragPlane;
  host::Vector3 wantedPoint;
  float leftEdge = 0.0f;
  float rightEdge = 0.0f;
  bool isMoveComplete = false;
  bool isMovementBlocked = false;
};
