#pragma once

#include "game/flow/LevelManager.h"
#include "game/uikit/windows/AbstractButton.h"
#include "host/core/Ref.h"

namespace host::content {
class TypeRegistry;
}

// The result windows' buttons, which ask the level manager for a level.
class LevelManagerButton : public Quillworks::UserInterfaceManager::AbstractButton {
 public:
  static void RegisterTypes(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;

  host::Ref<LevelManager> manager;
};

// Loads the level after the one being played.
class NextLevelButton : public LevelManagerButton {
 public:
  void OnButtonClick() override { manager->LoadNextLevel(); }
};

// Reloads the level being played; `isUsersWill` tells whether that counts as the player's own restart.
class Restart : public LevelManagerButton {
 public:
  void OnButtonClick() override { manager->RestartLevel(isUsersWill); }

 private:
  friend class LevelManagerButton;
  bool isUsersWill = false;
};
