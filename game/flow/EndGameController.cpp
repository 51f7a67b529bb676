#include "game/flow/EndGameController.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void EndGameController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EndGameController>("EndGameController");
}

void EndGameController::OnInject(host::DiContainer& container) {
  inputManager = container.Resolve<InputManager>();
  player = container.Resolve<PlayerEntity>();
}

void EndGameController::Win() {
  if (isResultBlocked) return;
  player->Health()->CanBeDamaged = false;
  FreezePlay();
  isResultBlocked = true;
  OnWin.Raise();
}

void EndGameController::Defeat() {
  if (isResultBlocked) return;
  FreezePlay();
  isResultBlocked = true;
  OnDefeat.Raise();
}

void EndGameController::FreezePlay() {
  player->Shooter()->Interrupt();
  inputManager->Interrupt();
}
