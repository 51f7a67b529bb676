/*
 * Checks what a shop item shows of its ware and how its tween follows being chosen and unchosen.
 * Taps go straight to the item's toggle in the shop built by ShopFixture, and a journal filled as
 * each tween starts shows the order of the runs and that none is repeated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "host/ui/CanvasGroup.h"

namespace {

using shop_test::ShopFixture;
using ::testing::ElementsAre;

using ShopItemHolderTest = ShopFixture;

TEST_F(ShopItemHolderTest, ShowsItsPriceWithTheCurrencyTagAndTheProjectilesIconAndName) {
  Stock({{"Dart", 7}});
  const host::ui::Sprite icon{"dart", {}};
  // Stock and Launch are called apart so that the icon is in the resource before the shop makes
  // its items.
  const_cast<ProjectileResourceData&>(game.Load<ProjectileResourceData>("resources/Dart")).SetIcon(&icon);
  Launch(0);

  ShopItemHolder& dart = Item("Dart");
  EXPECT_EQ(PriceOf(dart).GetText(), "7 <sprite=0>");
  EXPECT_EQ(dart.Cost(), 7);
  EXPECT_EQ(dart.image->sprite, &icon);
  EXPECT_EQ(dart.nameView->GetText(), "Dart");
  EXPECT_EQ(dart.Data(), &game.Load<ProjectileResourceData>("resources/Dart"));
}

// Journals each run of every item's tween as "Name:forward" or "Name:reverse".
class ShopChoosingTest : public ShopFixture {
 protected:
  void SetUp() override {
    // 40 coins cover the dearest item, so each one takes taps.
    Open(40);
    for (const auto& item : shop->Toggles()) {
      const std::string name = item->Data()->NameReadable();
      TweenComponents::TweenBase* tween = item->tween.Get();
      tween->OnStarted.Add(
          &journal, [this, name, tween] { journal.push_back(name + (tween->IsStraight() ? ":forward" : ":reverse")); });
    }
  }
  static float Alpha(const ShopItemHolder& item) { return item.tween->GetComponent<host::ui::CanvasGroup>()->alpha; }

  std::vector<std::string> journal;
};

TEST_F(ShopChoosingTest, ChoosingAnotherItemPlaysTheFirstTweenInReverseAndTheNewOneForward) {
  ShopItemHolder& stone = Item("Stone");
  ShopItemHolder& boot = Item("Boot");

  Tap(stone);
  // These frames must cover the 0.2 s fade, or the alphas checked at the end would fall between 0
  // and 1.
  engine.RunFrames(3);
  Tap(boot);
  engine.RunFrames(3);

  EXPECT_THAT(journal, ElementsAre("Stone:forward", "Stone:reverse", "Boot:forward"));
  EXPECT_EQ(Chosen(), "Boot");
  EXPECT_FLOAT_EQ(Alpha(stone), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(boot), 1.0f);
}

TEST_F(ShopChoosingTest, UnchoosingPlaysTheTweenInReverseOnceButKeepsTheSelection) {
  ShopItemHolder& boot = Item("Boot");
  std::vector<std::string> selected;
  boot.OnSelect.Add(&selected, [&](ShopItemHolder& item) { selected.push_back(item.Data()->NameReadable()); });

  Tap(boot);
  Tap(boot);
  // The item is already off after the second tap, so this must start no further tween.
  boot.HandleSelection(false);

  EXPECT_THAT(journal, ElementsAre("Boot:forward", "Boot:reverse"));
  EXPECT_THAT(selected, ElementsAre("Boot"));
  EXPECT_EQ(Chosen(), "Boot");
}

}  // namespace
