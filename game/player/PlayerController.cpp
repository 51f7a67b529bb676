/*
 * Passes pointer events on to the player's shooter and draggable, gated by two flags: one for lost
 * control, one for a press in progress. Creation takes both parts from the player entity and
 * listens for its stuns; start adds the pointer handlers. A press starts charging and moving,
 * holding updates the target, and release throws and stops.
 */
#include "game/player/PlayerController.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void PlayerController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PlayerController>("PlayerController");
}

void PlayerController::OnInject(host::DiContainer& container) {
  inputManager = container.TryResolve<InputManager>();
  player = container.TryResolve<PlayerEntity>();
}

void PlayerController::SetIsUncontrollable(bool value) {
  isUncontrollable = value;
  isInputing = isInputing && value;
}

void PlayerController::Init() {
  draggable = player->Draggable();
  // The cast gives null for any other kind of shooter, so the player has to carry a PlayerShooter
  // for the handlers to work.
  shooter = dynamic_cast<PlayerShooter*>(player->Shooter());
  player->OnStunTaken.Add(this, &PlayerController::LoseControl);
  player->OnStunEnd.Add(this, &PlayerController::RegainControl);
}

void PlayerController::LoseControl() { isUncontrollable = true; }

void PlayerController::RegainControl() {
  isUncontrollable = false;
  // Drops a press held through the stun: its later release reaches Shoot without a charge and
  // throws nothing.
  isInputing = false;
}

void PlayerController::OnStart() {
  inputManager->OnPointerDown.Add(this, &PlayerController::InputBegun);
  inputManager->OnPointerStay.Add(this, &PlayerController::InputActive);
  inputManager->OnPointerUp.Add(this, &PlayerController::InputEnd);
}

void PlayerController::OnDestroy() {
  if (InputManager* hub = inputManager.Get()) {
    hub->OnPointerDown.Remove(this, &PlayerController::InputBegun);
    hub->OnPointerStay.Remove(this, &PlayerController::InputActive);
    hub->OnPointerUp.Remove(this, &PlayerController::InputEnd);
  }
}

void PlayerController::InputBegun(host::Vector2 screenPos) {
  if (isUncontrollable) return;
  isInputing = true;
  shooter->StartAttack();
  draggable->StartMoving();
  draggable->DragToScreenPoint(screenPos);
}

void PlayerController::InputActive(host::Vector2 screenPos) {
  if (!isUncontrollable && inputManager->IsPointerDown()) draggable->DragToScreenPoint(screenPos);
}

void PlayerController::InputEnd(host::Vector2) {
  if (isUncontrollable) return;
  isInputing = false;
  shooter->Shoot();
  draggable->EndMoving();
}

void PlayerController::OnUpdate() {
  if (isUncontrollable || !isInputing) return;
  // StartAttack refuses during the cooldown, so this tries again each frame: a press made with 0.2
  // seconds of cooldown left starts charging once they have run out, without a second press.
  if (!shooter->IsCharging() && !player->Health()->IsDead()) shooter->StartAttack();
}
