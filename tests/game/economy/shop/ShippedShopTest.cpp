/*
 * Plays the shop of the shipped game through presses at screen points, from the battle and from
 * the victory window, and checks the window on top, the time scale, the battle button and the save
 * file. Each test opens the shop by a button of another window and leaves it by the shop's own
 * back button. A press or lift is followed by at least one tick before its result is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileChangeButton.h"
#include "game/economy/shop/ShopDataSelection.h"
#include "game/economy/shop/ShopItemHolder.h"
#include "game/economy/shop/ShopScreenLogic.h"
#include "game/flow/EndGameController.h"
#include "game/flow/GameScreenLogic.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "support/ShippedGame.h"

namespace {

using Quillworks::UserInterfaceManager::WindowsController;

// The second shipped level with 40 coins in the wallet and no projectile bought yet.
class ShippedShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The index counts from zero, so 1 is the second level. The wallet is filled after the load
    // because its manager is looked up in the loaded game.
    game.LoadLevel(1);
    game.Find<PlayerResourcesManager>().SetValuePers("coins", 40);
    game.RunSeconds(0.5f);
  }

  // A press and a lift on the element, a frame apart, as a finger taps.
  void Tap(const host::Component& element) {
    // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 50) and (300,
    // 90) give (200, 70). The element needs a RectTransform, and its world corners are used as
    // screen points without conversion.
    const auto corners = element.GameObject().GetComponent<host::ui::RectTransform>()->WorldCorners();
    const host::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    game.Press(centre);
    game.engine.Tick();
    game.Lift(centre);
    game.engine.Tick();
  }

  std::string CurrentWindow() { return WindowsController::Instance()->CurrentWindow()->Name(); }
  ShopScreenLogic& Shop() { return game.Find<ShopScreenLogic>(); }
  ShopItemHolder& Item(const std::string& name) {
    for (const auto& item : Shop().ShopDataSelection()->Toggles()) {
      if (item->Data()->NameInternal() == name) return *item;
    }
    throw std::runtime_error("the shop sells no " + name);
  }
  ProjectileChangeButton& BattleButton(const std::string& name) {
    std::vector<ProjectileChangeButton*> buttons;
    // The true takes in inactive objects as well; without it the button of a projectile not yet
    // owned would not be found.
    game.engine.Scenes().FindObjectsOfType(buttons, true);
    for (ProjectileChangeButton* button : buttons) {
      if (button->ProjectileData()->NameInternal() == name) return *button;
    }
    throw std::runtime_error("the game screen has no button for " + name);
  }
  PlayerShooter& Shooter() { return *dynamic_cast<PlayerShooter*>(game.Find<PlayerEntity>().Shooter()); }
  // Reads the file anew at each call, so a check sees what was written and not what the game holds
  // in memory.
  std::string SaveFile() { return test::ReadSaveText(game.dataFolder.Path() / "Prog" / "SData.json"); }

  test::ShippedGame game;
};

TEST_F(ShippedShopTest, TheShopStopsTheBattleAndTakesEveryPressUntilItsBackButtonReturnsToIt) {
  Tap(*game.Find<GameScreenLogic>().ShopButton());
  ASSERT_EQ(CurrentWindow(), "Shop");
  EXPECT_EQ(game.engine.Time().TimeScale(), 0.0f);

  const EnemyEntityBase& enemy = *game.Find<EnemiesController>().RegisteredEnemies.front();
  const host::Vector3 standing = enemy.Transform().Position();
  // The same press on the player's lane charges a throw once the shop is closed, so here only the
  // open shop can hold it back.
  game.Press(game.ScreenPointOf(game.Find<PlayerEntity>().Transform().Position()));
  game.RunSeconds(2.0f);
  EXPECT_FALSE(Shooter().IsCharging()) << "a press on the shop's background reaches no lane";
  EXPECT_EQ(enemy.Transform().Position(), standing) << "the battle waits";
  game.Lift(game.ScreenPointOf(game.Find<PlayerEntity>().Transform().Position()));
  game.engine.Tick();

  // Kept from before the closing, because the object is checked again after it has gone inactive.
  ShopScreenLogic& shop = Shop();
  Tap(*shop.CloseShopButton());
  game.RunSeconds(0.5f);
  EXPECT_EQ(CurrentWindow(), "GameScreen");
  EXPECT_FALSE(shop.GameObject().ActiveInHierarchy()) << "closed, not just covered";
  EXPECT_EQ(game.engine.Time().TimeScale(), 1.0f);
}

// A purchase reaches the save at once and the battle screen's button for it, hidden while none
// was owned; the throw of that projectile spends it, into the save as well.
TEST_F(ShippedShopTest, ABoughtProjectileIsSavedShownOnItsButtonAndSpentByItsThrow) {
  ProjectileChangeButton& stun = BattleButton("stunStone");
  EXPECT_FALSE(stun.GameObject().ActiveSelf()) << "none owned";

  Tap(*game.Find<GameScreenLogic>().ShopButton());
  game.RunSeconds(0.5f);
  Tap(Item("stunStone"));
  Tap(*Shop().BuyButton());
  // Values match keys by position: 40 coins less the price of 10 leave 30, and one stunStone is
  // owned.
  EXPECT_THAT(SaveFile(), ::testing::HasSubstr(R"("_keys":["coins","stunStone"],"_values":[30,1])"))
      << "written before any further frame";
  EXPECT_TRUE(stun.GameObject().ActiveSelf());
  EXPECT_EQ(stun.GameObject().GetComponentInChildren<host::ui::Text>()->GetText(), "1");

  // Taken while the shop is open; the check below compares addresses, so the shooter must hold
  // this very object.
  const ProjectilePoolData* stunKind = Item("stunStone").Data()->linkedData;
  Tap(*Shop().CloseShopButton());
  game.RunSeconds(0.5f);
  Tap(stun);
  EXPECT_TRUE(stun.IsPressed());
  EXPECT_EQ(Shooter().CurrentProjData(), stunKind);

  const host::Vector2 lane = game.ScreenPointOf(game.Find<PlayerEntity>().Transform().Position());
  // Holding charges the throw and the lift lets it go.
  game.Press(lane);
  game.RunSeconds(0.5f);
  game.Lift(lane);
  game.engine.Tick();
  // The count falls from 1 to 0 but keeps its entry in the save, and the coins stay at 30.
  EXPECT_THAT(SaveFile(), ::testing::HasSubstr(R"("_values":[30,0])"));
  EXPECT_FALSE(stun.GameObject().ActiveSelf()) << "the last one is thrown";
}

}  // namespace

namespace {

TEST_F(ShippedShopTest, TheVictoryWindowOpensTheShopAndItsBackButtonReturnsToTheVictory) {
  game.Find<EndGameController>().Win();
  game.RunSeconds(1.0f);
  ASSERT_EQ(CurrentWindow(), "Win");
  const Quillworks::UserInterfaceManager::Window& victory = *WindowsController::Instance()->CurrentWindow();
  const host::GameObject* shopButton = nullptr;
  // Looks at direct children only; a button nested deeper leaves the pointer null and the
  // assertion below ends the test.
  for (std::size_t i = 0; i < victory.GameObject().ChildCount(); ++i) {
    if (victory.GameObject().Child(i).Name() == "Shop") shopButton = &victory.GameObject().Child(i);
  }
  ASSERT_NE(shopButton, nullptr);

  Tap(*shopButton->GetComponent<host::ui::Button>());
  ASSERT_EQ(CurrentWindow(), "Shop");
  game.RunSeconds(0.5f);
  Tap(*Shop().CloseShopButton());
  game.RunSeconds(0.5f);
  EXPECT_EQ(CurrentWindow(), "Win");
  EXPECT_TRUE(victory.GameObject().ActiveInHierarchy());
}

}  // namespace
