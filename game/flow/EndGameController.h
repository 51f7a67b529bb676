#pragma once

#include "game/flow/InputManager.h"
#include "game/player/IEndGameController.h"
#include "game/player/PlayerEntity.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// The level outcome service: ends the level once, with a win or a defeat, freezing play and
// notifying the listeners.
class EndGameController : public host::Component, public IEndGameController {
 public:
  virtual void Win();
  void Defeat() override;

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnWin;
  host::Event<> OnDefeat;

 protected:
  void OnInject(host::DiContainer& container) override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void FreezePlay();

  host::Ref<InputManager> inputManager;
  host::Ref<PlayerEntity> player;
  bool isResultBlocked = false;
};
