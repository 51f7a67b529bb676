#pragma once

#include "game/flow/IBindsInterfaces.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/IEndGameController.h"
#include "game/flow/services/InputManager.h"
#include "game/player/PlayerEntity.h"
#include "game/uikit/windows/WindowData.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// The level outcome service: reports the level's start, then ends it once, with a win or a
// defeat: play frozen, the result window opened, the result reported, the listeners notified.
class EndGameController : public host::Component, public IEndGameController, public IBindsInterfaces {
 public:
  // The number of the level this service ends, as the player saw it when the level began: a win
  // advances the saved level before its window shows.
  int PlayedLevelNumber() const { return playedLevelNumber_; }
  void Win() override;
  void BindInterfaces(host::DiContainer& container) override;
  void Defeat() override;
  void OnRetryActionSuccessed() { OnRetrySuccessed.Raise(); }
  void OnRetryActionDenied() { OnRetryDenied.Raise(); }
  bool IsReviveAvailable() const { return true; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnWin;
  host::Event<> OnDefeat;
  host::Event<> OnRetrySuccessed;
  host::Event<> OnRetryDenied;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // Claims the level's one result; false when it is taken already.
  bool ClaimResult();
  void FreezePlay();
  int LevelNumber() const;

  host::Ref<Quillworks::UserInterfaceManager::WindowsController> windowsController;
  host::Ref<InputManager> inputManager;
  host::Ref<LevelManager> levelManager;
  host::Ref<PlayerEntity> player;
  const Quillworks::UserInterfaceManager::WindowData* winWindow = nullptr;
  const Quillworks::UserInterfaceManager::WindowData* defeatWindow = nullptr;
  bool isResultBlocked = false;
  int playedLevelNumber_ = 0;
};
