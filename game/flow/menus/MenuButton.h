#pragma once

#include "game/flow/menus/GameMenus.h"
#include "game/uikit/windows/AbstractButton.h"
#include "host/core/Ref.h"

// A button of the menus (or the game screen's pause button): asks the menus for its action.
class MenuButton : public Quillworks::UserInterfaceManager::AbstractButton {
 public:
  void OnButtonClick() override { menus->Do(action); }

  static void RegisterType(host::content::TypeRegistry& registry);

  MenuAction action = MenuAction::Resume;

 protected:
  void OnInject(host::DiContainer& container) override;

 private:
  host::Ref<GameMenus> menus;
};
