/*
 * Checks which items the shop lets the player choose for a given wallet, what a purchase changes,
 * and how the selection follows taps and calls from code. Each test opens a small scene through
 * ShopFixture, sends clicks straight to a toggle or the buy button, and reads the toggles, price
 * colours, wallet and save. Affordability is worked out when the window is shown and after a
 * purchase attempt, not when the wallet changes, so a test that alters the wallet must call Reopen
 * before it expects new states.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShopTestSupport.h"

namespace {

using shop_test::kActive;
using shop_test::kInactive;
using shop_test::kTemplateColor;
using shop_test::ShopFixture;
using Tallowick::Strongbox::StrongboxEntity;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pointee;

// Per item of Stone (10), Boot (30) and Bomb (40): whether its toggle takes taps, and its price colour.
struct ShopAffordCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  int coins;
  std::vector<bool> interactable;
  std::vector<host::Color> colours;
};

class ShopAffordabilityTest : public ShopFixture, public ::testing::WithParamInterface<ShopAffordCase> {
 protected:
  std::vector<bool> Interactable() {
    std::vector<bool> states;
    for (const auto& item : shop->Toggles()) states.push_back(item->Toggle->interactable);
    return states;
  }
  std::vector<host::Color> Colours() {
    std::vector<host::Color> colours;
    for (const auto& item : shop->Toggles()) colours.push_back(PriceOf(*item).color);
    return colours;
  }
};

TEST_P(ShopAffordabilityTest, ItemsPricedAboveTheWalletAreOffAndLockedWithTheInactiveColour) {
  Open(GetParam().coins);

  EXPECT_EQ(Interactable(), GetParam().interactable);
  // An item starts out active and its price is repainted only on a change. One that is affordable
  // at once sees no change and stays white, while one out of reach turns to the inactive grey.
  EXPECT_EQ(Colours(), GetParam().colours) << "an item affordable from the start keeps the template's colour";
  for (const auto& item : shop->Toggles()) EXPECT_FALSE(item->Toggle->IsOn());
}

// A price equal to the wallet still counts as affordable: with 30 coins Stone (10) and Boot (30)
// take taps and Bomb (40) does not.
INSTANTIATE_TEST_SUITE_P(
    Wallets, ShopAffordabilityTest,
    ::testing::Values(
        ShopAffordCase{"ThirtyCoins", 30, {true, true, false}, {kTemplateColor, kTemplateColor, kInactive}},
        ShopAffordCase{"NoCoins", 0, {false, false, false}, {kInactive, kInactive, kInactive}},
        ShopAffordCase{"EnoughForAll", 40, {true, true, true}, {kTemplateColor, kTemplateColor, kTemplateColor}}),
    [](const auto& param) { return std::string(param.param.name); });

using ShopTest = ShopFixture;

TEST_F(ShopTest, BuyingTheItemThatCostsTheWholeWalletPaysAddsOneAndLocksEveryItem) {
  Open(30);
  // Both callbacks write to one list, so the order between the two resources shows. They are added
  // after Open, which keeps the first filling of the wallet out of it.
  std::vector<std::string> written;
  wallet->AddCallbackPers("coin", &written, [&](int value) { written.push_back("coin=" + std::to_string(value)); });
  wallet->AddCallbackPers("boot", &written, [&](int value) { written.push_back("boot=" + std::to_string(value)); });
  ShopItemHolder& boot = Item("Boot");

  Tap(boot);
  TapBuy();

  EXPECT_THAT(written, ElementsAre("coin=0", "boot=1")) << "the money first, then the projectile";
  // The counting starts at the end of Launch, after the wallet was filled, so both writes come
  // from the purchase.
  EXPECT_EQ(saveWrites, 2);
  // Pointee fails on a null pointer, so this asks for an entry holding zero and not for a missing
  // one.
  EXPECT_THAT(StrongboxEntity::Save().resources.TryGetValue("coin"), Pointee(0));
  EXPECT_THAT(StrongboxEntity::Save().resources.TryGetValue("boot"), Pointee(1));
  EXPECT_THAT(rig.SaveFile(), HasSubstr(R"("_keys":["coin","boot"],"_values":[0,1])"));
  // 30 coins less 30 leave none, so even Stone at 10 is out of reach.
  for (const auto& item : shop->Toggles()) {
    SCOPED_TRACE(item->Data()->NameReadable());
    EXPECT_FALSE(item->IsActive());
    EXPECT_FALSE(item->Toggle->IsOn());
    EXPECT_FALSE(item->Toggle->interactable);
    EXPECT_EQ(PriceOf(*item).color, kInactive);
  }
  EXPECT_EQ(Chosen(), "Boot") << "switching the bought item off leaves it the selection";
}

TEST_F(ShopTest, AChosenItemThatCanNoLongerBePaidIsSwitchedOffOnTheNextShowAndBuyingItChangesNothing) {
  Open(30);
  ShopItemHolder& boot = Item("Boot");
  Tap(boot);
  // 20 lies between the prices of Stone (10) and Boot (30), so the next refresh must lock one and
  // spare the other.
  wallet->SetValuePers("coin", 20);
  EXPECT_TRUE(boot.IsActive()) << "a change of the wallet alone refreshes nothing";

  Reopen();
  // Set back after the wallet change and the reopening, so that only writes made by the purchase
  // attempt count. Boot is still the selection although its toggle is off, which is why the
  // attempt gets as far as the price check.
  saveWrites = 0;
  TapBuy();

  EXPECT_FALSE(boot.Toggle->IsOn());
  EXPECT_FALSE(boot.Toggle->interactable);
  EXPECT_EQ(Chosen(), "Boot");
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Info, "Not enough money"));
  EXPECT_EQ(wallet->GetValuePers("coin"), 20);
  EXPECT_EQ(wallet->GetValuePers("boot"), 0);
  EXPECT_EQ(saveWrites, 0);
  EXPECT_TRUE(Item("Stone").Toggle->interactable) << "the refresh after the attempt still lets it be bought";
}

TEST_F(ShopTest, AnItemAffordableAgainTakesTapsAndTheActiveColourButStaysUnchosen) {
  Open(0);
  ShopItemHolder& stone = Item("Stone");
  std::vector<bool> heard;
  // Added after Open has already turned the item inactive, so that first change is not heard. The
  // first Reopen reports true, and the second finds nothing changed.
  stone.OnActiveStateChanged.Add(&heard, [&](bool affordable) { heard.push_back(affordable); });
  wallet->SetValuePers("coin", 10);

  Reopen();
  Reopen();

  EXPECT_THAT(heard, ElementsAre(true)) << "only a change of affordability is reported";
  EXPECT_TRUE(stone.Toggle->interactable);
  EXPECT_FALSE(stone.Toggle->IsOn());
  // The active colour and not the template's, because this item went from out of reach to
  // affordable and was repainted.
  EXPECT_EQ(PriceOf(stone).color, kActive);
  EXPECT_EQ(PriceOf(Item("Boot")).color, kInactive);
}

TEST_F(ShopTest, BuyingWithNothingChosenDoesNothing) {
  Open(30);

  // 30 coins would pay for Stone or Boot, so it is the missing selection that stops the purchase,
  // before the price check could log its message.
  TapBuy();

  EXPECT_EQ(wallet->GetValuePers("coin"), 30);
  EXPECT_EQ(saveWrites, 0);
  EXPECT_FALSE(game.log.Contains(host::LogLevel::Info, "Not enough money"));
}

TEST_F(ShopTest, ItemsWithoutAToggleAreShownWithTheirPriceButNotManaged) {
  // With no coins neither item could be paid for, so an affordability check reaching them would
  // turn them inactive.
  Open(0, {{"Stone", 10}, {"Boot", 30}}, "templates/PlainItem");

  host::GameObject& content = shop->contentContainer->GameObject();
  ASSERT_EQ(content.ChildCount(), 2u);
  EXPECT_EQ(content.Child(1).GetComponent<ShopItemHolder>()->priceView->GetText(), "30 <sprite=0>");
  EXPECT_TRUE(shop->Toggles().empty());
  EXPECT_TRUE(content.Child(0).GetComponent<ShopItemHolder>()->IsActive()) << "no affordability check reaches it";
  shop->ActivateFirstAffordable();
  EXPECT_EQ(Chosen(), "");
}

TEST_F(ShopTest, AnItemTemplateWithoutAShopItemHolderIsAnErrorAndMakesNoItems) {
  Open(30, {{"Stone", 10}, {"Boot", 30}}, "templates/Shell");
  // One more frame after those of Open, so the count below also shows that the error does not come
  // back.
  engine.Tick();

  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error,
                                "The item template of the shop 'ShopWindow' has no ShopItemHolder on its root"));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 1) << "said once, not per ware";
  EXPECT_TRUE(shop->Toggles().empty());
  EXPECT_EQ(shop->contentContainer->GameObject().ChildCount(), 0u);
  TapBuy();
  EXPECT_EQ(wallet->GetValuePers("coin"), 30);
}

TEST_F(ShopTest, TheScreenLogicHandsOutTheWindowsParts) {
  Open(0);
  ShopScreenLogic& logic = Logic();
  EXPECT_EQ(logic.ShopDataSelection(), shop);
  EXPECT_EQ(logic.BuyButton()->GameObject().Name(), "Buy");
  EXPECT_EQ(logic.CloseShopButton()->GameObject().Name(), "Close");
  EXPECT_EQ(logic.ShopBG()->GameObject().Name(), "Background");
}

// A choice made in code over the shop of Bomb (40), Boot (30) and Stone (10).
struct ShopChoiceCase {
  const char* name;
  int coins;
  bool bootChosenFirst;
  // Gets the fixture as an argument, since the table of cases is built before a fixture exists.
  std::function<void(ShopFixture&)> act;
  std::vector<bool> on;  // Bomb, Boot, Stone
  const char* chosen;
};

class ShopChoiceTest : public ShopFixture, public ::testing::WithParamInterface<ShopChoiceCase> {};

TEST_P(ShopChoiceTest, TurnsTheTogglesAndTheSelectionAsAsked) {
  // The dearest item comes first, so the first affordable one is not simply the first in the list:
  // 30 coins skip Bomb (40) and reach Boot (30), although Stone is cheaper.
  Open(GetParam().coins, {{"Bomb", 40}, {"Boot", 30}, {"Stone", 10}});
  if (GetParam().bootChosenFirst) Tap(Item("Boot"));

  GetParam().act(*this);

  std::vector<bool> on;
  for (const auto& item : shop->Toggles()) on.push_back(item->Toggle->IsOn());
  EXPECT_EQ(on, GetParam().on);
  EXPECT_EQ(Chosen(), GetParam().chosen);
}

// Null, a projectile not on sale and Deselect each clear the selection along with the toggles,
// unlike a tap that switches an item off, which leaves it selected.
INSTANTIATE_TEST_SUITE_P(
    Operations, ShopChoiceTest,
    ::testing::Values(ShopChoiceCase{"FirstAffordableInListOrder",
                                     30,
                                     false,
                                     [](ShopFixture& f) { f.shop->ActivateFirstAffordable(); },
                                     {false, true, false},
                                     "Boot"},
                      ShopChoiceCase{"NoneAffordable",
                                     0,
                                     false,
                                     [](ShopFixture& f) { f.shop->ActivateFirstAffordable(); },
                                     {false, false, false},
                                     ""},
                      ShopChoiceCase{"ProjectileOnSale",
                                     30,
                                     true,
                                     [](ShopFixture& f) { f.shop->SetProjectileSelected(f.Kind("Stone")); },
                                     {false, false, true},
                                     "Stone"},
                      ShopChoiceCase{"NoProjectile",
                                     30,
                                     true,
                                     [](ShopFixture& f) { f.shop->SetProjectileSelected(nullptr); },
                                     {false, false, false},
                                     ""},
                      ShopChoiceCase{"ProjectileNotOnSale",
                                     30,
                                     true,
                                     [](ShopFixture& f) { f.shop->SetProjectileSelected(f.Kind("Unlisted")); },
                                     {false, false, false},
                                     ""},
                      ShopChoiceCase{
                          "Deselect", 30, true, [](ShopFixture& f) { f.shop->Deselect(); }, {false, false, false}, ""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
