/*
 * Plays the shipped game through its menus and checks what each screen does to game time, to
 * pointer input and to the level behind it. Actions come in as taps on menu buttons, raw presses
 * on the field, or app events such as the back key and a lost focus; the outcome is read from the
 * screen showing, the time scale and the loaded scene. Whether a person sits at the window is
 * settled when the game is made, and it decides if the title appears and if a lost focus pauses.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/flow/menus/GameMenus.h"
#include "game/flow/menus/MenuButton.h"
#include "game/flow/services/InputManager.h"
#include "game/persistence/SaveTestSupport.h"
#include "game/persistence/StrongboxEntity.h"
#include "game/player/PlayerEntity.h"
#include "host/platform/AppEvents.h"
#include "host/ui/RectTransform.h"
#include "support/MenuTaps.h"
#include "support/ShippedGame.h"

namespace {

using MenuScreen = GameMenus::Screen;
using Tallowick::Strongbox::StrongboxEntity;
using test::Click;
using test::PointOn;
using test::Tap;

class MenusTest : public ::testing::Test {
 protected:
  MenusTest() { StartLevel(); }

  // A level without a tutorial, played from the title.
  void StartLevel() {
    // The title has to be left first, as it holds game time at 0 while it shows.
    Click(game, MenuAction::Play);
    // Levels are counted from 0, so this is "scenes/Level003".
    game.LoadLevel(2);
    game.RunSeconds(0.5f);
  }

  GameMenus& Menus() { return game.Find<GameMenus>(); }
  float TimeScale() { return game.engine.Time().TimeScale(); }
  host::AppEvents& App() { return game.engine.Service<host::AppEvents>(); }

  // Built before the constructor's body runs, which already plays on it.
  test::ShippedGame game{720, 1280, test::ShippedGame::AtTheWindow()};
};

struct LaunchCase {
  const char* name;
  bool atTheWindow;
  MenuScreen shown;
  float timeScale;
};

class MenusAtLaunchTest : public ::testing::TestWithParam<LaunchCase> {};

// Headless runs, replays and the autoplay go on as their input says: no title waits for a tap.
TEST_P(MenusAtLaunchTest, TheTitleWaitsOverTheLevelOnlyForAPersonAtTheWindow) {
  // A game of its own, not the fixture's, because the launch itself is under test and differs from
  // case to case.
  test::ShippedGame game(720, 1280,
                         GetParam().atTheWindow ? test::ShippedGame::AtTheWindow() : test::ShippedGame::Launch{});
  game.RunSeconds(0.5f);

  EXPECT_EQ(game.Find<GameMenus>().Showing(), GetParam().shown);
  EXPECT_EQ(game.engine.Time().TimeScale(), GetParam().timeScale);
  EXPECT_EQ(game.engine.Scenes().ActiveScene()->Path(), "scenes/Level001") << "the level waits behind the title";
}

INSTANTIATE_TEST_SUITE_P(Launches, MenusAtLaunchTest,
                         ::testing::Values(LaunchCase{"AtTheWindow", true, MenuScreen::Title, 0.0f},
                                           LaunchCase{"Headless", false, MenuScreen::None, 1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MenusTitleTest, ATapOnTheFieldStartsTheBattleWithoutReachingIt) {
  test::ShippedGame game(720, 1280, test::ShippedGame::AtTheWindow());
  game.RunSeconds(0.2f);
  const host::Vector2 field{360.0f, 1000.0f};
  game.Press(field);
  // A tick between press and lift lets the press be handled by itself, so the check can tell
  // whether it reached the battle.
  game.engine.Tick();
  EXPECT_FALSE(game.Find<InputManager>().IsPointerDown()) << "the title takes the press";
  game.Lift(field);
  game.engine.Tick();

  EXPECT_EQ(game.Find<GameMenus>().Showing(), MenuScreen::None);
  EXPECT_EQ(game.engine.Time().TimeScale(), 1.0f);
}

TEST_F(MenusTest, PauseStopsGameTimeAndInputAndResumeGivesThemBack) {
  Click(game, MenuAction::Pause);
  ASSERT_EQ(Menus().Showing(), MenuScreen::Pause);
  EXPECT_EQ(TimeScale(), 0.0f);
  const double gameTime = game.engine.Time().TimeSinceStart();
  auto& player = game.Find<PlayerEntity>();
  const host::Vector3 playerAt = player.Transform().Position();
  // A point two units to the right of the player, so a press that got through would move it and
  // change its position.
  const host::Vector2 aside = game.ScreenPointOf(playerAt + host::Vector3{2.0f, 0.0f, 0.0f});

  game.Press(aside);
  game.RunSeconds(2.0f);
  EXPECT_FALSE(game.Find<InputManager>().IsPointerDown()) << "the pause window owns the pointer";
  game.Lift(aside);
  game.RunSeconds(0.2f);
  // Exact equality is right here: at a time scale of 0 the two seconds of frames add nothing to
  // game time.
  EXPECT_EQ(game.engine.Time().TimeSinceStart(), gameTime) << "game time stood still";
  EXPECT_EQ(player.Transform().Position(), playerAt);

  Click(game, MenuAction::Resume);
  EXPECT_EQ(Menus().Showing(), MenuScreen::None);
  EXPECT_EQ(TimeScale(), 1.0f);
  // The same point as during the pause, so the only difference is that the window no longer takes
  // the press.
  game.Press(aside);
  game.RunSeconds(1.0f);
  EXPECT_TRUE(game.Find<InputManager>().IsPointerDown());
  EXPECT_GT(player.Transform().Position().x, playerAt.x) << "the unit follows the finger again";
  EXPECT_GT(game.engine.Time().TimeSinceStart(), gameTime);
}

TEST_F(MenusTest, LosingTheFocusPausesTheLevelOnce) {
  App().FocusLost();
  EXPECT_EQ(Menus().Showing(), MenuScreen::Pause);
  // Leaves the pause for another screen, so that a second pause would show as a change of screen.
  Click(game, MenuAction::Settings);
  App().FocusLost();
  EXPECT_EQ(Menus().Showing(), MenuScreen::Settings) << "an open screen stays as it is";
  EXPECT_EQ(TimeScale(), 0.0f);
}

// The default launch has nobody at the window, so a run without one goes on unpaused.
TEST(MenusFocusTest, WithoutAPersonAtTheWindowALostFocusChangesNothing) {
  test::ShippedGame game;
  game.LoadLevel(2);
  game.engine.Service<host::AppEvents>().FocusLost();
  game.engine.Tick();
  EXPECT_EQ(game.Find<GameMenus>().Showing(), MenuScreen::None);
  EXPECT_EQ(game.engine.Time().TimeScale(), 1.0f);
}

// On a phone the app may be stopped in the background without another frame.
TEST_F(MenusTest, GoingToTheBackgroundWritesTheSaveAtOnceAndPauses) {
  // Set in memory only; the file can hold 7 just because the event below wrote it.
  StrongboxEntity::Save().lastLevel = 7;
  App().EnteringBackground();

  // Read with no tick since the event, as a save left for the next frame would come too late.
  const auto saved = nlohmann::json::parse(test::ReadSaveText(game.dataFolder.Path() / "Prog" / "SData.json"));
  EXPECT_EQ(saved.at("lastLevel"), 7);
  EXPECT_EQ(Menus().Showing(), MenuScreen::Pause);
}

TEST_F(MenusTest, TheBackKeyGoesOneScreenBackAndQuitsFromTheTitle) {
  // The key press is an event, and the tick after it gives the menus a frame before the screen is
  // read.
  const auto back = [this] {
    App().Back();
    game.engine.Tick();
    return Menus().Showing();
  };
  // In the level the key opens the pause, and in the pause it resumes, so repeated presses
  // alternate between the two.
  EXPECT_EQ(back(), MenuScreen::Pause);
  EXPECT_EQ(back(), MenuScreen::None);
  EXPECT_EQ(back(), MenuScreen::Pause);
  Click(game, MenuAction::Settings);
  Click(game, MenuAction::AskReset);
  // From the reset question the way leads back one screen at a time: to the settings, then to the
  // pause they were opened from.
  EXPECT_EQ(back(), MenuScreen::Settings);
  EXPECT_EQ(back(), MenuScreen::Pause);
  EXPECT_FALSE(App().QuitRequested());
  Click(game, MenuAction::QuitToTitle);
  // The title has no screen before it, so it stays and the app is asked to quit instead.
  EXPECT_EQ(back(), MenuScreen::Title);
  EXPECT_TRUE(App().QuitRequested());
}

TEST_F(MenusTest, RestartFromThePauseIsThePlayersOwnRestart) {
  Click(game, MenuAction::Pause);
  Click(game, MenuAction::Restart);
  // The flag is up right after the tap, while the reload is still to come; it tells the player's
  // own restart from any other load.
  EXPECT_TRUE(game.Levels()->IsRestartingLevel());
  EXPECT_EQ(Menus().Showing(), MenuScreen::None);
  game.RunSeconds(0.5f);
  EXPECT_FALSE(game.Levels()->IsRestartingLevel()) << "the restart is over once the level started";
  EXPECT_EQ(game.engine.Scenes().ActiveScene()->Path(), "scenes/Level003");
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(MenusTest, QuitToTitleStartsTheLevelAgainUnderTheTitle) {
  // Refers to the roster of the level now running. It reads as missing once that level is
  // unloaded, which proves a reload although the scene's path may be the same.
  const host::Ref<EnemiesController> before = &game.Find<EnemiesController>();
  Click(game, MenuAction::Pause);
  Click(game, MenuAction::QuitToTitle);
  game.RunSeconds(0.5f);

  EXPECT_EQ(Menus().Showing(), MenuScreen::Title);
  EXPECT_FALSE(before.IsPresent()) << "the level was loaded anew";
  EXPECT_FALSE(game.Levels()->IsRestartingLevel()) << "leaving is not a restart of the player's";
  // The reloaded level waits under the title with time stopped, just as after a launch at the
  // window.
  EXPECT_EQ(TimeScale(), 0.0f);
}

}  // namespace
