/*
 * Plays the settings menu of the shipped game by pointer input at points on its controls, then
 * checks the captions, the audio mixer, the haptics switch and the save file. Each test starts a
 * game of its own and goes through OpenSettings, which hands back the live screen. The tests read
 * results on more than one side, since a change has to reach the running services as well as the
 * disk.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/UILevelShower.h"
#include "game/flow/menus/GameMenus.h"
#include "game/flow/menus/MenuButton.h"
#include "game/flow/menus/SettingsScreen.h"
#include "game/flow/services/HapticsManager.h"
#include "game/persistence/SaveTestSupport.h"
#include "game/persistence/StrongboxEntity.h"
#include "host/audio/Mixer.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "support/MenuTaps.h"
#include "support/ShippedGame.h"

namespace {

using MenuScreen = GameMenus::Screen;
using Tallowick::Strongbox::StrongboxEntity;
using test::Click;
using test::PointOn;
using test::Tap;

// Runs 0.2 s first so that the opening menu is up before the click. It throws instead of using a
// fatal assertion, because those need a function that returns void and this one returns a
// reference.
SettingsScreen& OpenSettings(test::ShippedGame& game) {
  game.RunSeconds(0.2f);
  Click(game, MenuAction::Settings);
  if (game.Find<GameMenus>().Showing() != MenuScreen::Settings) throw std::runtime_error("the settings did not open");
  return game.Find<SettingsScreen>();
}

TEST(SettingsScreenTest, EveryChangeIsKeptAcrossARelaunch) {
  // Declared outside the block so that the copied data outlives the first game and can feed the
  // second.
  test::TemporaryFolder kept;
  {
    test::ShippedGame game(720, 1280, test::ShippedGame::AtTheWindow());
    SettingsScreen& settings = OpenSettings(game);
    // The three taps flip switches that a new game has on, so the relaunch must find each of them
    // off.
    Tap(game, PointOn(*settings.vibration));
    Tap(game, PointOn(*settings.sound));
    Tap(game, PointOn(*settings.music));
    // A press at a third of the slider, dragged on to three tenths.
    game.Press(PointOn(*settings.volume, 0.34f));
    // Press, drag and lift get a tick each, so the slider sees them as separate steps of one
    // gesture.
    game.engine.Tick();
    game.Drag(PointOn(*settings.volume, 0.31f));
    game.engine.Tick();
    game.Lift(PointOn(*settings.volume, 0.31f));
    game.engine.Tick();
    // Let go at 0.31 of its width, the slider reads 30 % and not 31 %: it settles on whole tenths.
    EXPECT_EQ(settings.volumeState->GetText(), "30 %");
    EXPECT_EQ(settings.soundState->GetText(), "Off");
    // Copied while the first game is still running, so the changes must already be on disk without
    // a shutdown to write them.
    std::filesystem::copy(game.dataFolder.Path(), kept.Path(), std::filesystem::copy_options::recursive);
  }

  test::ShippedGame relaunched(720, 1280, test::ShippedGame::AtTheWindow(kept.Path()));
  relaunched.RunSeconds(0.2f);
  const auto& mixer = relaunched.engine.Service<host::audio::Mixer>();
  // These values are read before the settings are opened, so the start of the game has to apply
  // them, not the screen.
  EXPECT_FALSE(mixer.SoundEnabled());
  EXPECT_FLOAT_EQ(mixer.SoundVolume(), 0.3f);
  EXPECT_FALSE(mixer.MusicEnabled());
  EXPECT_FALSE(HapticsManager::IsHapticsAllowed());
  SettingsScreen& shown = OpenSettings(relaunched);
  EXPECT_FALSE(shown.vibration->IsOn());
  EXPECT_FALSE(shown.sound->IsOn());
  EXPECT_FALSE(shown.music->IsOn());
  EXPECT_EQ(shown.musicState->GetText(), "Off");
  EXPECT_EQ(shown.volumeState->GetText(), "30 %");
}

// A slider that only shows a value (the throw's gauge) must not take the finger; one that is
// dragged follows it only while it holds the press.
TEST(SettingsScreenTest, TheVolumeFollowsOnlyAFingerThatPressedIt) {
  test::ShippedGame game(720, 1280, test::ShippedGame::AtTheWindow());
  SettingsScreen& settings = OpenSettings(game);
  // No press comes before this drag, so the slider keeps 10, the value a new game starts with.
  game.Drag(PointOn(*settings.volume, 0.2f));
  game.engine.Tick();
  EXPECT_EQ(settings.volume->Value(), 10.0f) << "a pointer passing over it changes nothing";

  game.Press(PointOn(*settings.volume, 0.5f));
  game.engine.Tick();
  // A fraction of -0.4 lies left of the slider. The press began on it at 0.5, so it still follows
  // the finger and stops at its lower end, 0.
  game.Drag(PointOn(*settings.volume, -0.4f));
  game.engine.Tick();
  EXPECT_EQ(settings.volume->Value(), 0.0f) << "held at its end beyond the rectangle";
  EXPECT_EQ(game.engine.Service<host::audio::Mixer>().SoundVolume(), 0.0f);
  game.Lift(PointOn(*settings.volume, -0.4f));
  game.engine.Tick();
}

TEST(SettingsScreenTest, ResettingProgressAsksFirstAndKeepsTheSettings) {
  test::ShippedGame game(720, 1280, test::ShippedGame::AtTheWindow());
  game.RunSeconds(0.2f);
  game.Find<PlayerResourcesManager>().SetValuePers("coins", 55);
  // Two calls take the saved level index from 0 to 2, which gives the reset something to undo.
  game.Levels()->PrepareForNextLevel();
  game.Levels()->PrepareForNextLevel();
  // A fresh save allows vibration, so the switch is turned off here; left on, a kept setting could
  // not be told from a reset one.
  HapticsManager::SetHapticsEnabled(false);
  auto& menus = game.Find<GameMenus>();

  OpenSettings(game);
  Click(game, MenuAction::AskReset);
  EXPECT_EQ(menus.Showing(), MenuScreen::ConfirmReset);
  Click(game, MenuAction::CancelReset);
  EXPECT_EQ(menus.Showing(), MenuScreen::Settings);
  EXPECT_EQ(StrongboxEntity::Save().LevelData.LevelIndex, 2) << "kept when the player says no";

  Click(game, MenuAction::AskReset);
  Click(game, MenuAction::ConfirmReset);
  // Leaves the reset time to bring back the first level and the title menu, which are checked
  // below.
  game.RunSeconds(0.5f);

  // Parses the file itself, so the reset must have been written out and not just made in memory.
  const auto saved = nlohmann::json::parse(test::ReadSaveText(game.dataFolder.Path() / "Prog" / "SData.json"));
  EXPECT_EQ(saved.at("LevelData").at("LevelIndex"), 0);
  EXPECT_TRUE(saved.at("Tutorial").at("completed").empty()) << "the tutorials show again";
  EXPECT_TRUE(saved.at("resources").at("_keys").empty());
  EXPECT_EQ(saved.at("Settings").at("isVibrationAllowed"), false) << "settings are not progress";
  // The running resource manager has to forget the 55 coins too, not only the file.
  EXPECT_EQ(game.Find<PlayerResourcesManager>().GetValuePers("coins"), 0);
  EXPECT_EQ(game.Find<PlayerResourcesManager>().GetValuePers("stone"), -1) << "the plain stone never runs out";
  EXPECT_EQ(menus.Showing(), MenuScreen::Title);
  EXPECT_EQ(game.engine.Scenes().ActiveScene()->Path(), "scenes/Level001");
  const auto* caption = game.Find<GameMenus>().title->GetComponentInChildren<UILevelShower>();
  ASSERT_NE(caption, nullptr);
  // The caption counts from one: saved index 0 is shown as level 1.
  EXPECT_EQ(caption->GetComponent<host::ui::Text>()->GetText(), "Level 1");
}

}  // namespace
