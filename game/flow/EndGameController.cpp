/*
 * Reports the level's start on creation and its end through Win or Defeat, whichever comes first.
 * Both begin with ClaimResult, whose flag is not cleared again in this class, so one instance
 * gives at most one result. The services are used without null checks, so injection has to come
 * before these calls.
 */
#include "game/flow/EndGameController.h"

#include "game/analytics/EventSender.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

using AnalyticsInitializer::Events::EventSender;

void EndGameController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EndGameController>("EndGameController")
      .Field("winWindow", &EndGameController::winWindow, host::content::Required())
      .Field("defeatWindow", &EndGameController::defeatWindow, host::content::Required());
}

void EndGameController::OnInject(host::DiContainer& container) {
  windowsController = container.Resolve<Quillworks::UserInterfaceManager::WindowsController>();
  inputManager = container.Resolve<InputManager>();
  levelManager = container.Resolve<LevelManager>();
  player = container.Resolve<PlayerEntity>();
}

void EndGameController::BindInterfaces(host::DiContainer& container) {
  container.BindInstance<IEndGameController>(*this);
}

void EndGameController::OnCreate() {
  // Stored now because LevelNumber() asks the level manager afresh each time and may give another
  // number after a win.
  playedLevelNumber_ = LevelNumber();
  if (levelManager->IsRestartingLevel()) {
    EventSender::SendLevelRestartedEvent(LevelNumber(), "");
  } else {
    EventSender::SendLevelStartedEvent(LevelNumber(), "");
  }
}

void EndGameController::Win() {
  if (!ClaimResult()) return;
  // Win alone switches damage off; Defeat leaves the player's health as it is.
  player->Health()->CanBeDamaged = false;
  FreezePlay();
  windowsController->SetWindow(winWindow, true);
  EventSender::SendLevelCompletedEvent(LevelNumber(), "");
  OnWin.Raise();
  // Comes last, so the completed event and the OnWin listeners still see the number of the level
  // just won.
  levelManager->PrepareForNextLevel();
}

void EndGameController::Defeat() {
  if (!ClaimResult()) return;
  FreezePlay();
  windowsController->SetWindow(defeatWindow, true);
  EventSender::SendLevelFailedEvent(LevelNumber(), "");
  OnDefeat.Raise();
}

// Taken before any effect, so a second outcome raised from inside one of them (or after one of them
// failed) is ignored too.
bool EndGameController::ClaimResult() {
  if (isResultBlocked) return false;
  isResultBlocked = true;
  return true;
}

void EndGameController::FreezePlay() {
  player->Shooter()->Interrupt();
  inputManager->Interrupt();
}

int EndGameController::LevelNumber() const { return levelManager->GetCurrentLevelNumberReadable(); }
