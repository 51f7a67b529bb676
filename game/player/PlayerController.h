#pragma once

#include "game/flow/services/InputManager.h"
#include "game/player/PlayerDraggable.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Turns the pointer hub's press, hold and release into charging, dragging and throwing, and
// ignores them while the unit is stunned.
class PlayerController : public host::Component {
 public:
  bool IsUncontrollable() const { return isUncontrollable; }
  // Giving control back forgets a press held while it was off.
  void SetIsUncontrollable(bool value);
  void SetUncontollable(bool state) { SetIsUncontrollable(state); }

  void Init();
  void InputBegun(host::Vector2 screenPos);
  void InputActive(host::Vector2 screenPos);
  void InputEnd(host::Vector2 screenPos);

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override { Init(); }
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void LoseControl();
  void RegainControl();

  host::Ref<InputManager> inputManager;
  host::Ref<PlayerEntity> player;
  host::Ref<PlayerDraggable> draggable;
  host::Ref<PlayerShooter> shooter;
  bool isUncontrollable = false;
  bool isInputing = false;
};
