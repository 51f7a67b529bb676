/*
 * Builds a playable level around the shop tutorial from JSON held in the code, and gives tests the
 * means to act as the player and to look at the result. The fixture's constructor registers the
 * test types and the shared files; Launch then writes the scene, fills the wallet, loads the level
 * and looks up its parts. From there a test presses controls, or lets ReachStep replay the earlier
 * steps, and compares the hand and the hole with what TargetOfStep and RectOfStep return. The
 * pointers to level parts hold for one loaded level, so a reload has to be followed by Relocate.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/EnemyTestSupport.h"
#include "game/economy/ProjectileChangeButton.h"
#include "game/economy/shop/ShopDataSelection.h"
#include "game/economy/shop/ShopItemHolder.h"
#include "game/economy/shop/ShopScreenLogic.h"
#include "game/flow/GameScreenLogic.h"
#include "game/flow/services/CameraController.h"
#include "game/persistence/StrongboxEntity.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerTestSupport.h"
#include "game/tutorial/HandPointer.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/TutorialShop.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/scene/GameObject.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "support/LevelRig.h"

namespace shop_tutorial_test {

using Tallowick::Pinecrest::Tutorial::HandPointer;
using Tallowick::Pinecrest::Tutorial::ShadowingComplex;
using Tallowick::Pinecrest::Tutorial::TutorialShop;

// Compares by distance, with z included, and allows 0.001. Returning an AssertionResult lets a
// failing EXPECT_TRUE print both vectors.
inline ::testing::AssertionResult Near(host::Vector3 actual, host::Vector3 expected) {
  if (host::Vector3::Distance(actual, expected) <= 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.ToString() << " instead of " << expected.ToString();
}

// Both rectangles cover the same part of the screen.
inline ::testing::AssertionResult SameCorners(const host::ui::RectTransform& actual,
                                              const host::ui::RectTransform& expected) {
  const std::array<host::Vector3, 4> a = actual.WorldCorners();
  const std::array<host::Vector3, 4> e = expected.WorldCorners();
  // Corners are compared in the order WorldCorners gives them, so a rectangle that covers the same
  // area but is flipped does not pass. The first corner that differs ends the loop and its index
  // is added to the message.
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (::testing::AssertionResult near = Near(a[i], e[i]); !near) return near << " (corner " << i << ")";
  }
  return ::testing::AssertionSuccess();
}

// Has to match the "id" given to the TutorialShop in LevelScene, because LaunchCompleted marks the
// tutorial as done under this name.
inline constexpr const char* kTutorialId = "shop";
inline constexpr int kBootCost = 50;

// What the player is led to press at each step.
enum class Control { ShopButton, BootItem, OtherItem, Buy, Close, BootSwitch, OtherSwitch, Field };

inline const char* NameOf(Control control) {
  switch (control) {
    case Control::ShopButton:
      return "ShopButton";
    case Control::BootItem:
      return "BootItem";
    case Control::OtherItem:
      return "OtherItem";
    case Control::Buy:
      return "Buy";
    case Control::Close:
      return "Close";
    case Control::BootSwitch:
      return "BootSwitch";
    case Control::OtherSwitch:
      return "OtherSwitch";
    case Control::Field:
      return "Field";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler that
  // checks switches can report a control added without a name.
  return "?";
}

// The control whose press ends step `step` (1 to 6); the throw step ends with a throw on the field.
inline Control ControlOfStep(int step) {
  // Listed in step order, so step 4 reads index 3, the close button. OtherItem and OtherSwitch are
  // missing because no step ends with them; tests press them to leave the path. The index is not
  // checked, so `step` must stay within 1 to 6.
  static constexpr Control kControls[] = {Control::ShopButton, Control::BootItem,   Control::Buy,
                                          Control::Close,      Control::BootSwitch, Control::Field};
  return kControls[step - 1];
}

// The first level of the level rig with the shop tutorial ("shop", money "resources/Coin", the boot
// "resources/Boot" at 50) over a battle: the player (a recording shooter, a draggable on a lane of
// half width 3), one enemy "A" the roster does not start by itself, and the windows controller
// showing the game screen first. The game screen has the shop button (opening the shop over it),
// and a switch button per projectile (boots, then bombs) lined up in "Buttons"; the shop window
// sells bombs at 20 and boots, lined up in "Content", with a buy button and a close button going
// back to the game screen. The tutorial object holds the overlay, whose image leaves its hole to the
// pointer, and the hand; it is drawn on a canvas of its own, over the windows.
class ShopTutorialFixture : public ::testing::Test {
 public:
  ShopTutorialFixture() {
    // The scene and its templates name these types in "$type", so they are registered before a
    // level is loaded. Base ties each one to the game type it stands in for.
    game.Types().Component<player_test::RecordingShooter>("RecordingShooter").Base<PlayerShooter>();
    game.Types().Component<enemy_test::ProbedEnemy>("ProbedEnemy").Base<EnemyEntityBase>();
    game.Types().Component<enemy_test::CountingShooter>("CountingShooter").Base<EnemyShooterComponent>();
    game.AddFile("templates/Projectile", R"({"template": {}})");
    // The projectile the player holds at the start and the game screen's default. It has no
    // resource file here, so it is neither sold nor given a switch button.
    game.AddFile("pool/Stone", R"({"$type": "ProjectilePoolData", "prefab": "templates/Projectile"})");
    AddProjectile("Boot", "boot", kBootCost);
    AddProjectile("Bomb", "bomb", 20);
    game.AddFile("templates/WindowsCanvas", R"({"template": {"components": [{"$type": "host::ui::Canvas"}]}})");
    game.AddFile("templates/SwitchButton", kSwitchButton);
    game.AddFile("templates/ShopItem", kShopItem);
    game.AddFile("templates/GameScreen", kGameScreen);
    game.AddFile("templates/ShopWindow", kShopWindow);
    // The id, not the file name, is what Screen() and Shop() pass to GetWindow.
    game.AddFile("windows/GameScreen", R"({"$type": "Quillworks::UserInterfaceManager::WindowData",
      "id": "GameScreen", "windowPrefab": "templates/GameScreen"})");
    game.AddFile("windows/Shop", R"({"$type": "Quillworks::UserInterfaceManager::WindowData",
      "id": "Shop", "windowPrefab": "templates/ShopWindow"})");
  }

  // Starts the level with these amounts in the wallet, the tutorial's fields continued by
  // `tutorialFields`, and runs its first frames.
  void Launch(int coins, int boots = 0, int bombs = 3, const std::string& tutorialFields = "") {
    // The scene is written at each launch because `tutorialFields` becomes part of its text.
    game.AddFile("scenes/Level1", LevelScene(tutorialFields));
    rig.LoadStart();
    wallet = rig.wallet;
    // The amounts go in after the start scene has supplied the wallet and before the level loads,
    // so the tutorial finds them on its first frame.
    wallet->SetValuePers("coin", coins);
    wallet->SetValuePers("boot", boots);
    wallet->SetValuePers("bomb", bombs);
    rig.levels->LoadLevel(0);
    engine.RunFrames(3);
    // The level's objects can be looked up only once the frames above have brought it in.
    Relocate();
  }
  // Launches with the tutorial already completed in the save.
  void LaunchCompleted(int coins) {
    // Has to happen before Launch, so that the level already finds the tutorial completed when it
    // starts.
    Tallowick::Strongbox::StrongboxEntity::Save().Tutorial.completed.push_back(kTutorialId);
    Launch(coins);
  }

  // Presses the controls of the steps before `step`, so that `step` is the step under way.
  void ReachStep(int step) {
    // ReachStep(4) presses the shop button, the boot item and the buy button; ReachStep(1) presses
    // nothing. It counts from the first step, so call it straight after Launch and not halfway
    // through the tutorial.
    for (int done = 1; done < step; ++done) Press(ControlOfStep(done));
  }

  // A player's press of `control` (a press and release on the field for Field), and three frames.
  void Press(Control control) {
    // Each control is looked up at the moment of the press, since the shop's items and buttons
    // belong to a window the player opens on the way.
    switch (control) {
      case Control::ShopButton:
        Click(*Screen().ShopButton());
        break;
      case Control::BootItem:
        Click(*Item("boot").Toggle);
        break;
      case Control::OtherItem:
        Click(*Item("bomb").Toggle);
        break;
      case Control::Buy:
        Click(*Shop().BuyButton());
        break;
      case Control::Close:
        Click(*Shop().CloseShopButton());
        break;
      case Control::BootSwitch:
        Click(*Switch("boot").Button());
        break;
      case Control::OtherSwitch:
        Click(*Switch("bomb").Button());
        break;
      case Control::Field:
        Throw();
        break;
    }
    // These come on top of the frames a throw runs itself, so a Field press takes 4 + 2 + 3 = 9
    // frames.
    engine.RunFrames(3);
  }
  // What the event system does on a tap: nothing for a control that is off or not interactable.
  static void Click(host::Component& control) {
    // Calls the handler directly, without asking what lies in front of the control, so the overlay
    // cannot block it; use TapAt to test that. A component that handles no clicks makes the cast
    // throw std::bad_cast.
    dynamic_cast<host::ui::IPointerClickHandler&>(control).OnPointerClick(host::ui::PointerEventData(nullptr));
  }

  // A tap on the screen, through the event system.
  void TapAt(host::Vector3 screenPoint) {
    // Press and release are both queued before any frame runs and share pointer 0 and one point.
    // The z is dropped, so a result of TargetOfStep can be passed in as it is.
    auto& input = engine.Service<host::ui::PointerInput>();
    input.QueuePointerDown(0, {screenPoint.x, screenPoint.y});
    input.QueuePointerUp(0, {screenPoint.x, screenPoint.y});
    engine.RunFrames(3);
  }

  // A finger on the field at world x, held a few frames; Lift ends it with the throw.
  void Hold(float x) {
    // Raised on the input hub itself, past the event system, so no window or overlay can catch the
    // touch. The finger counts as down until Lift is called.
    hub->OnPointerDown.Raise(ScreenOver(x));
    engine.RunFrames(4);
  }
  void Lift(float x) {
    hub->OnPointerUp.Raise(ScreenOver(x));
    engine.RunFrames(2);
  }
  void Throw(float x = 0.0f) {
    Hold(x);
    Lift(x);
  }
  host::Vector2 ScreenOver(float x) const {
    // Projects a point on the world's x axis through the main camera and drops the depth.
    const host::Vector3 screen = CameraController::MainCamera()->WorldToScreenPoint({x, 0, 0});
    return {screen.x, screen.y};
  }

  // Where the control of step `step` is on the screen, the player's unit projected for the throw.
  host::Vector3 TargetOfStep(int step) {
    // The control positions are already in screen units, while the unit stands in the world and
    // has to go through the camera. The default case is the throw step.
    switch (ControlOfStep(step)) {
      case Control::ShopButton:
        return Screen().ShopButton()->Transform().Position();
      case Control::BootItem:
        return Item("boot").Transform().Position();
      case Control::Buy:
        return Shop().BuyButton()->Transform().Position();
      case Control::Close:
        return Shop().CloseShopButton()->Transform().Position();
      case Control::BootSwitch:
        return Switch("boot").Transform().Position();
      default:
        return CameraController::MainCamera()->WorldToScreenPoint(player->Transform().Position());
    }
  }
  // The image the overlay's hole should match at step `step`: the step's control's own.
  host::ui::RectTransform& RectOfStep(int step) {
    // Steps 1 to 4 are the ones to ask about. The close button of step 4 is the default, so steps
    // 5 and 6 would get its rectangle too.
    switch (ControlOfStep(step)) {
      case Control::ShopButton:
        return RectOf(*Screen().ShopButton());
      case Control::BootItem:
        return RectOf(Item("boot"));
      case Control::Buy:
        return RectOf(*Shop().BuyButton());
      default:
        return RectOf(*Shop().CloseShopButton());
    }
  }
  static host::ui::RectTransform& RectOf(const host::Component& control) {
    // The control must have a RectTransform on its own object, as the result is dereferenced
    // unchecked.
    return *control.GetComponent<host::ui::RectTransform>();
  }

  GameScreenLogic& Screen() { return *Windows().GetWindow("GameScreen").GetComponent<GameScreenLogic>(); }
  ShopScreenLogic& Shop() { return *Windows().GetWindow("Shop").GetComponent<ShopScreenLogic>(); }
  // Gives the name of the window's object, not its id: the game screen's template is named "Game
  // Screen", with a space, while its id is "GameScreen".
  std::string CurrentWindow() { return Windows().CurrentWindow()->GameObject().Name(); }
  Quillworks::UserInterfaceManager::WindowsController& Windows() {
    return *Quillworks::UserInterfaceManager::WindowsController::Instance();
  }
  ShopItemHolder& Item(const std::string& resName) {
    // Matches by internal name, such as "boot", because the shop lists bombs first and a position
    // would say little. A missing item throws instead of returning null, so the test stops at the
    // cause.
    for (const host::Ref<ShopItemHolder>& item : Shop().ShopDataSelection()->Toggles()) {
      if (item->Data()->NameInternal() == resName) return *item;
    }
    throw std::runtime_error("no item of " + resName);
  }
  ProjectileChangeButton& Switch(const std::string& resName) {
    std::vector<ProjectileChangeButton*> switches;
    // The true takes in inactive objects as well, so a switch is found even while its screen is
    // not showing.
    engine.Scenes().FindObjectsOfType(switches, true);
    for (ProjectileChangeButton* button : switches) {
      if (button->ProjectileData()->NameInternal() == resName) return *button;
    }
    throw std::runtime_error("no switch of " + resName);
  }

  host::Vector3 HandPosition() const { return hand->Transform().Position(); }
  // Asks about the whole hierarchy, so it is also false when the tutorial object above the overlay
  // is off. Running looks at the tutorial object's own flag alone.
  bool Dimmed() const { return shadowing->GameObject().ActiveInHierarchy(); }
  host::ui::RectTransform& Hole() const { return *shadowing->cutoutRT; }
  bool Running() const { return tutorial->GameObject().ActiveSelf(); }
  // The roster is set not to start its enemies, so an active sequence means that something else
  // has started them.
  bool EnemiesStarted() const { return enemy->logicSeq.IsActive(); }
  // The save in memory, which can be ahead of the file; Written reads the file itself.
  static const std::vector<std::string>& Completed() {
    return Tallowick::Strongbox::StrongboxEntity::Save().Tutorial.completed;
  }
  // The save as its file holds it.
  static Tallowick::Strongbox::SaveData Written() {
    auto read = Tallowick::Strongbox::StrongboxEntity::ReadSaveFile();
    // Keeps a test from comparing against an empty save when nothing has been written.
    if (read.record == nullptr) throw std::runtime_error("no save written");
    return *read.record;
  }

  // Finds the level's parts again, after a load.
  void Relocate() {
    // The overlay starts inactive and the tutorial can be switched off, so these three searches
    // include inactive objects.
    tutorial = engine.Scenes().FindObjectOfType<TutorialShop>(true);
    hand = engine.Scenes().FindObjectOfType<HandPointer>(true);
    shadowing = engine.Scenes().FindObjectOfType<ShadowingComplex>(true);
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    controller = engine.Scenes().FindObjectOfType<PlayerController>();
    enemy = engine.Scenes().FindObjectOfType<enemy_test::ProbedEnemy>();
    hub = engine.Scenes().FindObjectOfType<InputManager>();
    // Has to come before the next line, which reads the shooter through `player`.
    if (tutorial == nullptr || player == nullptr || enemy == nullptr) throw std::runtime_error("the level did not load");
    // Null if the player's shooter is not the recording one.
    shooter = dynamic_cast<player_test::RecordingShooter*>(player->Shooter());
  }

  // Declared first because the two references below bind to its members during construction.
  test::LevelRig rig;
  test::GameEngine& game = rig.game;
  host::Engine& engine = rig.engine;
  PlayerResourcesManager* wallet = nullptr;
  InputManager* hub = nullptr;
  TutorialShop* tutorial = nullptr;
  HandPointer* hand = nullptr;
  ShadowingComplex* shadowing = nullptr;
  PlayerEntity* player = nullptr;
  player_test::RecordingShooter* shooter = nullptr;
  PlayerController* controller = nullptr;
  enemy_test::ProbedEnemy* enemy = nullptr;

 private:
  // `name` is used in the file paths and `resName` is the internal name, which is also the wallet
  // key. AddProjectile("Boot", "boot", 50) writes pool/Boot and a resources/Boot that costs 50 and
  // links to it. The projectiles share one empty template, as nothing here looks at their shape.
  void AddProjectile(const std::string& name, const std::string& resName, int cost) {
    game.AddFile("pool/" + name, R"({"$type": "ProjectilePoolData", "prefab": "templates/Projectile"})");
    game.AddFile("resources/" + name, R"({"$type": "ProjectileResourceData", "_nameInternal": ")" + resName +
                                          R"(", "cost": )" + std::to_string(cost) + R"(, "linkedData": "pool/)" +
                                          name + R"("})");
  }

  static std::string LevelScene(const std::string& tutorialFields) {
    // `tutorialFields` is inserted right after the "shadowing" field, so text that is not empty
    // must begin with a comma. The id "player" serves as health, shooter, draggable and attacked
    // point at once, since all of these sit on one object. The ids "enemyLanes" and "lane" in the
    // wiring are not defined in this text and have to come from the helpers joined into it.
    return R"({"scene": [)" + player_test::CameraAndLanes() + R"(
      {"name": "Finder", "components": [{"$type": "FinderInstaller",
        "classNames": ["LevelManager", "PlayerResourcesManager", "InputManager"]}]},
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "RecordingShooter", "CurrentProjData": "pool/Stone", "sourceOfShooting": {"$ref": "player"}},
        {"$type": "PlayerDraggable"},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"},
         "draggable": {"$ref": "player"}, "attackedPoint": {"$ref": "player"}}]},
      {"name": "Controller", "components": [{"$type": "PlayerController", "$id": "controller"}]},
      {"name": "Roster", "components": [{"$type": "EnemiesController", "$id": "roster",
        "isAutoActivatesEnemies": false}]},
      {"name": "Grid", "components": [{"$type": "PositioningController"}]},
      )" + enemy_test::Enemy("A", 0, 10, enemy_test::kQuick) +
           R"(,
      {"name": "Windows", "components": [{"$type": "Quillworks::UserInterfaceManager::WindowsController",
        "$id": "windows", "canvas": "templates/WindowsCanvas", "firstWindowData": "windows/GameScreen",
        "windowsData": ["windows/GameScreen", "windows/Shop"]}]},
      {"name": "TutorialCanvas", "components": [{"$type": "host::ui::Canvas", "sortingOrder": 20}], "children": [
        {"name": "Tutorial", "components": [)" +
           std::string(kFullScreen) + R"(,
          {"$type": "Tallowick::Pinecrest::Tutorial::TutorialShop", "id": "shop",
           "moneyResourceData": "resources/Coin", "bootResourceData": "resources/Boot",
           "gameWindow": "windows/GameScreen", "shopWindow": "windows/Shop",
           "hand": {"$ref": "hand"}, "shadowing": {"$ref": "shadow"})" +
           tutorialFields + R"(}],
         "children": [
          {"name": "Shadow", "$id": "shadow", "active": false, "components": [)" +
           std::string(kFullScreen) + R"(,
            {"$type": "host::ui::Image", "color": [0, 0, 0, 0.6], "hole": {"$ref": "hole"}},
            {"$type": "Tallowick::Pinecrest::Tutorial::ShadowingComplex", "cutout": {"$ref": "hole"},
             "cutoutRT": {"$ref": "hole"}}],
           "children": [{"name": "Hole", "$id": "hole", "components": [
             {"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Image", "raycastTarget": false}]}]},
          {"name": "Hand", "$id": "hand", "components": [
            {"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Image", "raycastTarget": false},
            {"$type": "Tallowick::Pinecrest::Tutorial::HandPointer", "_image": {"$ref": "hand"}}]}]}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "enemyLanes"}, {"$ref": "lane"}, {"$ref": "entity"}, {"$ref": "controller"},
        {"$ref": "roster"}, {"$ref": "windows"}]}]}]})";
  }

  // Anchors at opposite corners with a zero sizeDelta fill the parent. This is one whole component
  // without a trailing comma, so the text joined after it supplies its own.
  static constexpr const char* kFullScreen =
      R"({"$type": "host::ui::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})";

  // The tween takes the button from 80 to 96 units in 0.2 seconds. "face", "tap", "grow" and
  // "count" tie the button's script to the components of this same template.
  static constexpr const char* kSwitchButton = R"({"template": {"name": "SwitchButton", "components": [
      {"$type": "host::ui::RectTransform", "sizeDelta": [80, 80]},
      {"$type": "host::ui::Image", "$id": "face"},
      {"$type": "host::ui::Button", "$id": "tap"},
      {"$type": "TweenComponents::ChangeScaleTween", "$id": "grow", "StartScale": [1, 1, 1],
       "FinishScale": [1.2, 1.2, 1.2], "BaseSettings": {"Duration": 0.2}},
      {"$type": "ProjectileChangeButton", "projectileCount": {"$ref": "count"}, "button": {"$ref": "tap"},
       "tween": {"$ref": "grow"}, "icon": {"$ref": "face"}}],
    "children": [
      {"name": "Count", "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Text", "$id": "count"}]}]}})";

  // The highlight starts at alpha 0, the same value its fade starts from, so an item shows no
  // highlight until the tween plays.
  static constexpr const char* kShopItem = R"({"template": {"name": "ShopItem", "components": [
      {"$type": "host::ui::RectTransform", "sizeDelta": [120, 150]},
      {"$type": "host::ui::Image"},
      {"$type": "host::ui::Toggle", "$id": "toggle"},
      {"$type": "ShopItemHolder", "priceView": {"$ref": "price"}, "tween": {"$ref": "fade"}, "Toggle": {"$ref": "toggle"}}],
    "children": [
      {"name": "Price", "$id": "price", "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Text"}]},
      {"name": "Highlight", "$id": "fade", "components": [{"$type": "host::ui::RectTransform"},
        {"$type": "host::ui::CanvasGroup", "alpha": 0},
        {"$type": "TweenComponents::CanvasGroupFadeTween", "StartAlpha": 0, "EndAlpha": 1,
         "BaseSettings": {"Duration": 0.2, "EaseType": "Linear"}}]}]}})";

  // Two 80 wide switches and the spacing of 20 take up 180 of the row's 300. The shop button opens
  // its window through its own OpenWindowButton; GameScreenLogic only holds a reference to it.
  static constexpr const char* kGameScreen = R"({"template": {"name": "Game Screen", "components": [
      {"$type": "host::ui::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"$type": "Quillworks::UserInterfaceManager::Window"},
      {"$type": "CurrentProjectileController", "data": ["resources/Boot", "resources/Bomb"],
       "contentContainer": {"$ref": "buttons"}, "buttonPrefab": "templates/SwitchButton", "defaultData": "pool/Stone"},
      {"$type": "GameScreenLogic", "shopButton": {"$ref": "shopButton"}}],
    "children": [
      {"name": "Shop Button", "$id": "shopButton", "components": [
        {"$type": "host::ui::RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-70, -60],
         "sizeDelta": [110, 90]},
        {"$type": "host::ui::Image"}, {"$type": "host::ui::Button"},
        {"$type": "Quillworks::UserInterfaceManager::OpenWindowButton", "window": "windows/Shop"}]},
      {"name": "Buttons", "$id": "buttons", "components": [
        {"$type": "host::ui::RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0.5],
         "anchoredPosition": [40, 120], "sizeDelta": [300, 100]},
        {"$type": "host::ui::HorizontalLayoutGroup", "spacing": 20}]}]}})";

  // allowSwitchOff lets the group have no toggle on, so the shop can open with nothing chosen and
  // the boot is left for the player to pick. The buy button reads the choice from "selection", and
  // "buyer" names the currency. Closing goes to the previous window instead of a named one, so it
  // depends on the shop having been opened from the game screen. The two items take 120 + 30 + 120
  // = 270 of the row's 400.
  static constexpr const char* kShopWindow = R"({"template": {"name": "Shop", "components": [
      {"$type": "host::ui::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"$type": "Quillworks::UserInterfaceManager::Window"},
      {"$type": "host::ui::ToggleGroup", "$id": "group", "allowSwitchOff": true},
      {"$type": "ProjectileBuy", "$id": "buyer", "currency": "resources/Coin"},
      {"$type": "ShopDataSelection", "$id": "selection", "data": ["resources/Bomb", "resources/Boot"],
       "contentContainer": {"$ref": "content"}, "group": {"$ref": "group"}, "buyer": {"$ref": "buyer"},
       "itemPrefab": "templates/ShopItem"},
      {"$type": "ShopScreenLogic", "shopDataSelection": {"$ref": "selection"}, "buyButton": {"$ref": "buy"},
       "closeShopButton": {"$ref": "close"}, "shopBG": {"$ref": "background"}}],
    "children": [
      {"name": "Background", "$id": "background", "components": [
        {"$type": "host::ui::RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"$type": "host::ui::Image"}]},
      {"name": "Content", "$id": "content", "components": [
        {"$type": "host::ui::RectTransform", "pivot": [0, 0.5], "anchoredPosition": [-200, 80], "sizeDelta": [400, 160]},
        {"$type": "host::ui::HorizontalLayoutGroup", "spacing": 30}]},
      {"name": "Buy", "$id": "buy", "components": [
        {"$type": "host::ui::RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [200, 70]},
        {"$type": "host::ui::Image"}, {"$type": "host::ui::Button"},
        {"$type": "ProjectileDataBuyButton", "selectionController": {"$ref": "selection"}}]},
      {"name": "Close", "$id": "close", "components": [
        {"$type": "host::ui::RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [60, -60],
         "sizeDelta": [70, 70]},
        {"$type": "host::ui::Image"}, {"$type": "host::ui::Button"},
        {"$type": "Quillworks::UserInterfaceManager::PreviousWindowButton"}]}]}})";
};

}  // namespace shop_tutorial_test
