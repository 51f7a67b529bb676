/*
 * Switches between the menu screens and carries out the actions that buttons, the back key and app
 * events ask for. No field stores the current screen: it is read back from which screen objects
 * are active, and one method sets all of them together. Most requests meet in Do, which changes
 * the screens and, where needed, calls the level manager. Resetting progress also rewrites the
 * save and updates the wallet.
 */
#include "game/flow/menus/GameMenus.h"

#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/LevelManager.h"
#include "game/persistence/StrongboxEntity.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/platform/AppEvents.h"

using Tallowick::Strongbox::StrongboxEntity;

namespace {

// A screen whose object is gone is passed over, and IsShown counts it as hidden.
void SetShown(const host::Ref<host::GameObject>& screen, bool shown) {
  if (host::GameObject* object = screen.Get()) object->SetActive(shown);
}

bool IsShown(const host::Ref<host::GameObject>& screen) {
  const host::GameObject* object = screen.Get();
  return object != nullptr && object->ActiveSelf();
}

}  // namespace

void GameMenus::RegisterType(host::content::TypeRegistry& registry) {
  registry.Enum<MenuAction>("MenuAction", {{"Play", MenuAction::Play},
                                           {"Shop", MenuAction::Shop},
                                           {"Settings", MenuAction::Settings},
                                           {"Pause", MenuAction::Pause},
                                           {"Resume", MenuAction::Resume},
                                           {"Restart", MenuAction::Restart},
                                           {"QuitToTitle", MenuAction::QuitToTitle},
                                           {"CloseSettings", MenuAction::CloseSettings},
                                           {"AskReset", MenuAction::AskReset},
                                           {"ConfirmReset", MenuAction::ConfirmReset},
                                           {"CancelReset", MenuAction::CancelReset}});
  registry.Component<GameMenus>("GameMenus")
      .Field("title", &GameMenus::title, host::content::Required())
      .Field("pause", &GameMenus::pause, host::content::Required())
      .Field("settings", &GameMenus::settings, host::content::Required())
      .Field("confirmReset", &GameMenus::confirmReset, host::content::Required());
}

void GameMenus::OnInject(host::DiContainer& container) {
  levels = container.Resolve<LevelManager>();
  wallet = container.Resolve<PlayerResourcesManager>();
}

void GameMenus::OnCreate() {
  // Hides whatever the scene was saved with, so nothing shows until OnStart decides on the title.
  Show(Screen::None);
  auto& app = Engine().Service<host::AppEvents>();
  app.OnFocusLost.Add(this, &GameMenus::App_OnFocusLost);
  app.OnEnteringBackground.Add(this, &GameMenus::App_OnEnteringBackground);
  app.SetBackHandler([this] { App_OnBack(); });
}

void GameMenus::OnStart() {
  if (Engine().Service<host::AppEvents>().Interactive()) Show(Screen::Title);
}

void GameMenus::OnDestroy() {
  auto& app = Engine().Service<host::AppEvents>();
  app.OnFocusLost.Remove(this, &GameMenus::App_OnFocusLost);
  app.OnEnteringBackground.Remove(this, &GameMenus::App_OnEnteringBackground);
  // The handler captures this object, so it must not outlive it.
  app.SetBackHandler(nullptr);
}

// The order matters: the confirmation shows over the settings, so both are active then, and
// testing the settings first would hide the confirmation from the callers.
GameMenus::Screen GameMenus::Showing() const {
  if (IsShown(confirmReset)) return Screen::ConfirmReset;
  if (IsShown(settings)) return Screen::Settings;
  if (IsShown(pause)) return Screen::Pause;
  if (IsShown(title)) return Screen::Title;
  return Screen::None;
}

void GameMenus::Show(Screen screen) {
  SetShown(title, screen == Screen::Title);
  SetShown(pause, screen == Screen::Pause);
  // The confirmation asks over the settings.
  SetShown(settings, screen == Screen::Settings || screen == Screen::ConfirmReset);
  SetShown(confirmReset, screen == Screen::ConfirmReset);
}

void GameMenus::Do(MenuAction action) {
  switch (action) {
    case MenuAction::Play:
    case MenuAction::Resume:
      Show(Screen::None);
      return;
    case MenuAction::Shop:
      Show(Screen::None);
      if (auto* windows = Quillworks::UserInterfaceManager::WindowsController::Instance()) {
        windows->SetWindow("Shop", true);
      }
      return;
    case MenuAction::Settings:
      // Remembered for CloseSettings. Anything but the title leads back to the pause screen.
      settingsOpenedFrom_ = Showing() == Screen::Title ? Screen::Title : Screen::Pause;
      Show(Screen::Settings);
      return;
    case MenuAction::Pause:
      // Pausing works only from play. A lost focus therefore leaves the title, the settings or an
      // open confirmation as they are.
      if (Showing() == Screen::None) Show(Screen::Pause);
      return;
    case MenuAction::Restart:
      Show(Screen::None);
      // True marks this as the player's own restart, which sets the level manager's restarting
      // flag; quitting to the title passes false and leaves it alone.
      levels->RestartLevel(true);
      return;
    case MenuAction::QuitToTitle:
      Show(Screen::Title);
      levels->RestartLevel(false);
      return;
    case MenuAction::CloseSettings:
      Show(settingsOpenedFrom_);
      return;
    case MenuAction::AskReset:
      Show(Screen::ConfirmReset);
      return;
    case MenuAction::CancelReset:
      Show(Screen::Settings);
      return;
    case MenuAction::ConfirmReset:
      // The save is cleared before the first level is loaded, so the new scene starts from the
      // fresh progress.
      ResetProgress();
      Show(Screen::Title);
      levels->LoadLevel(0);
      return;
  }
}

// Everything the player earned goes; the settings are the player's choice, not progress, and stay.
void GameMenus::ResetProgress() {
  Tallowick::Strongbox::SaveData& save = StrongboxEntity::Save();
  // A copy, not a reference: the next line overwrites the whole save, settings included.
  const Tallowick::Strongbox::SubDatas::SettingsInfo kept = save.Settings;
  save = Tallowick::Strongbox::SaveData{};
  save.Settings = kept;
  StrongboxEntity::SaveChanged();
  // Comes after the save is replaced, so the wallet lets go of its amounts when the cleared save
  // is already in place.
  wallet->ForgetPersistentAmounts();
  Engine().Log().Info("The player's progress was reset.");
}

// Each screen maps to the action its own button would ask for, so the back key and the buttons
// follow the same rules. From the confirmation it takes two presses to leave the settings: the
// first cancels, the second closes.
void GameMenus::App_OnBack() {
  switch (Showing()) {
    case Screen::Title:
      Engine().Service<host::AppEvents>().RequestQuit();
      return;
    case Screen::Pause:
      Do(MenuAction::Resume);
      return;
    case Screen::Settings:
      Do(MenuAction::CloseSettings);
      return;
    case Screen::ConfirmReset:
      Do(MenuAction::CancelReset);
      return;
    case Screen::None:
      Do(MenuAction::Pause);
      return;
  }
}

// Two notices in a row do no harm, as the second finds the pause screen already up.
void GameMenus::App_OnFocusLost() { Do(MenuAction::Pause); }

// On a phone the app may be stopped without another frame, so the save is written now.
void GameMenus::App_OnEnteringBackground() {
  StrongboxEntity::SaveChanged();
  // Without a person at the window the save is still written, but the level is not paused.
  if (Engine().Service<host::AppEvents>().Interactive()) Do(MenuAction::Pause);
}
