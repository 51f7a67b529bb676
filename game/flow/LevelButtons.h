#pragma once

#include "game/flow/LevelManager.h"
#include "game/uikit/windows/AbstractButton.h"
#include "host/core/Ref.h"

namespace host::content {
class TypeRegistry;
}

// The result windows' buttons.

// Loads the level after the one being played.
class NextLevelButton : public Quillworks::UserInterfaceManager::AbstractButton {
 public:
  void OnButtonClick() override;
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;

 private:
  host::Ref<LevelManager> manager;
};

// Reloads the level being played; `isUsersWill` tells whether that counts as the player's own restart.
class Restart : public Quillworks::UserInterfaceManager::AbstractButton {
 public:
  void OnButtonClick() override;
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;

 private:
  host::Ref<LevelManager> manager;
  bool isUsersWill = false;
};
