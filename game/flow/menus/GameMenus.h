#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"

class LevelManager;
class PlayerResourcesManager;

namespace host {
class GameObject;
}
namespace host::content {
class TypeRegistry;
}

enum class MenuAction {
  Play,
  Shop,
  Settings,
  Pause,
  Resume,
  Restart,
  QuitToTitle,
  CloseSettings,
  AskReset,
  ConfirmReset,
  CancelReset,
};

// The title, pause and settings screens over the levels, kept across loads. Each screen stops game
// time while it shows (a time blocker on it) and takes the pointer. The title shows at launch when
// a person plays at the window; losing the focus or going to the background pauses a level; the
// back key goes one screen back, pauses a level, or quits from the title.
class GameMenus : public host::Component {
 public:
  enum class Screen { None, Title, Pause, Settings, ConfirmReset };

  void Do(MenuAction action);
  Screen Showing() const;

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::GameObject> title;
  host::Ref<host::GameObject> pause;
  host::Ref<host::GameObject> settings;
  host::Ref<host::GameObject> confirmReset;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Show(Screen screen);
  void ResetProgress();
  void App_OnBack();
  void App_OnFocusLost();
  void App_OnEnteringBackground();

  host::Ref<LevelManager> levels;
  host::Ref<PlayerResourcesManager> wallet;
  Screen settingsOpenedFrom_ = Screen::Title;
};
