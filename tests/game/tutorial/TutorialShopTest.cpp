/*
 * Leads a player through the six steps of the shop tutorial and checks what each step shows,
 * blocks, pays for and saves. A test starts the battle with Launch() or LaunchCompleted(), usually
 * moves on with ReachStep(), then acts through presses, taps or throws and reads the hand, the
 * hole in the overlay, the window, the wallet and the completed ids. Steps 2 to 4 take place in
 * the shop window, and step 6 is the throw that ends the tutorial. Parameterised suites repeat one
 * course of actions over a table of cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/tutorial/ShopTutorialTestSupport.h"
#include "host/core/Log.h"
#include "host/ui/UiTestSupport.h"

namespace {

using host::Vector3;
using shop_tutorial_test::Control;
using shop_tutorial_test::HandPointer;
using shop_tutorial_test::Near;
using shop_tutorial_test::SameCorners;
using shop_tutorial_test::ShopTutorialFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TutorialShopTest : public ShopTutorialFixture {};

// Built from the step's value and not from the case's index, so the case at index 0 is called
// Step1.
struct TutorialStepName {
  std::string operator()(const ::testing::TestParamInfo<int>& info) const { return "Step" + std::to_string(info.param); }
};

// The boots cost 50, so the expected amount is the larger of coins and 50: 49 becomes 50, while 80
// stays 80.
struct MoneyCase {
  const char* name;
  int coins;
  int expected;
};

class TutorialShopMoneyTest : public ShopTutorialFixture, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(TutorialShopMoneyTest, RaisesTheMoneyToExactlyTheBootsCostAndNeverLowersIt) {
  Launch(GetParam().coins);
  EXPECT_EQ(wallet->GetValuePers("coin"), GetParam().expected);
  // Kept in a local because saved points into it.
  const Tallowick::Strongbox::SaveData written = Written();
  const int* saved = written.resources.TryGetValue("coin");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(*saved, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(TutorialShop, TutorialShopMoneyTest,
                         ::testing::Values(MoneyCase{"None", 0, 50}, MoneyCase{"OneShort", 49, 50},
                                           MoneyCase{"Exactly", 50, 50}, MoneyCase{"More", 80, 80}),
                         ui_test::CaseName());

// Every step shows its one control and keeps the battle waiting; the overlay covers the shop steps.
class TutorialShopStepTest : public ShopTutorialFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialShopStepTest, PointsAtTheStepsControlWhileTheBattleWaits) {
  const int step = GetParam();
  Launch(0);

  ReachStep(step);

  EXPECT_TRUE(Running());
  EXPECT_TRUE(Near(HandPosition(), TargetOfStep(step)));
  // The overlay is up in steps 1 to 4 only, so the hole is compared only there.
  EXPECT_EQ(Dimmed(), step <= 4);
  if (step <= 4) {
    EXPECT_TRUE(SameCorners(Hole(), RectOfStep(step)));
  }
  EXPECT_EQ(CurrentWindow(), step >= 2 && step <= 4 ? "Shop" : "GameScreen");
  if (step >= 2 && step <= 4) {
    // The shop cannot be closed in steps 2 and 3, so the player does not get out of it before the
    // buy step is done.
    EXPECT_EQ(Shop().CloseShopButton()->interactable, step == 4);
  }
  // The player gets control of the character back in step 6, where a throw is asked for.
  EXPECT_EQ(controller->IsUncontrollable(), step < 6);
  EXPECT_FALSE(EnemiesStarted());
  EXPECT_THAT(Completed(), IsEmpty());
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

// The upper bound of Range is exclusive, so this runs steps 1 to 6.
INSTANTIATE_TEST_SUITE_P(TutorialShop, TutorialShopStepTest, ::testing::Range(1, 7), TutorialStepName());

struct WrongControlCase {
  int step;
  Control control;
};

// The same control occurs under several steps, as Close does under 2 and 3, so the name needs both
// parts to be unique.
struct WrongControlName {
  std::string operator()(const ::testing::TestParamInfo<WrongControlCase>& info) const {
    return "Step" + std::to_string(info.param.step) + shop_tutorial_test::NameOf(info.param.control);
  }
};

class TutorialShopWrongControlTest : public ShopTutorialFixture,
                                     public ::testing::WithParamInterface<WrongControlCase> {};

TEST_P(TutorialShopWrongControlTest, AnotherControlLeavesTheStepAsItIsAndTheRightOnesStillLeadToTheEnd) {
  const WrongControlCase& c = GetParam();
  Launch(0);
  ReachStep(c.step);
  // Taken before the wrong press, since the window that must stay open depends on the step.
  const std::string window = CurrentWindow();

  Press(c.control);

  EXPECT_TRUE(Running());
  EXPECT_TRUE(Near(HandPosition(), TargetOfStep(c.step)));
  EXPECT_EQ(CurrentWindow(), window);
  EXPECT_EQ(controller->IsUncontrollable(), c.step < 6);
  EXPECT_THAT(Completed(), IsEmpty());

  // Starts with the control the step was waiting for, so a case at step 4 needs three more
  // presses. Had the wrong press moved the tutorial on or back, this sequence would no longer
  // match its steps.
  for (int step = c.step; step <= 6; ++step) Press(shop_tutorial_test::ControlOfStep(step));
  EXPECT_FALSE(Running());
  EXPECT_THAT(Completed(), ElementsAre("shop"));  // once: no step was entered twice
}

// Several cases repeat the control of the step before: ShopButton in step 2, BootItem in step 3
// and Buy in step 4.
INSTANTIATE_TEST_SUITE_P(
    TutorialShop, TutorialShopWrongControlTest,
    ::testing::Values(WrongControlCase{1, Control::OtherSwitch}, WrongControlCase{1, Control::Field},
                      WrongControlCase{2, Control::OtherItem}, WrongControlCase{2, Control::Buy},
                      WrongControlCase{2, Control::Close}, WrongControlCase{2, Control::ShopButton},
                      WrongControlCase{3, Control::OtherItem}, WrongControlCase{3, Control::Close},
                      WrongControlCase{3, Control::BootItem}, WrongControlCase{4, Control::Buy},
                      WrongControlCase{4, Control::BootItem}, WrongControlCase{5, Control::OtherSwitch},
                      WrongControlCase{5, Control::Field}, WrongControlCase{6, Control::BootSwitch},
                      WrongControlCase{6, Control::OtherSwitch}),
    WrongControlName());

// The first two numbers are the situation at the purchase, the rest is the expected outcome. A
// wallet of 10 cannot pay 50: the coins stay at 10 and the refusal is logged, yet the player ends
// up with 1 boot. With 2 boots and 50 coins the purchase succeeds and leaves 3 boots and 0 coins.
struct PurchaseCase {
  const char* name;
  int bootsOwned;
  int coinsAtBuy;
  int boots;
  int coins;
  bool refused;
};

class TutorialShopPurchaseTest : public ShopTutorialFixture, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(TutorialShopPurchaseTest, LeavesTheBuyStepWithABootToThrowWhateverThePurchaseDid) {
  const PurchaseCase& c = GetParam();
  Launch(0, c.bootsOwned);
  ReachStep(3);
  // Launch() has already raised the coins to the price, so a wallet that cannot pay has to be set
  // up here, just before the press.
  wallet->SetValuePers("coin", c.coinsAtBuy);

  Press(Control::Buy);

  EXPECT_EQ(wallet->GetValuePers("boot"), c.boots);
  EXPECT_EQ(wallet->GetValuePers("coin"), c.coins);
  EXPECT_EQ(game.log.Contains(host::LogLevel::Info, "Not enough money"), c.refused);
  EXPECT_TRUE(Near(HandPosition(), TargetOfStep(4)));
  Press(Control::Close);
  // The boot's switch has to be there after the shop closes, or the player would have no boot to
  // choose for the throw.
  EXPECT_TRUE(Switch("boot").GameObject().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(TutorialShop, TutorialShopPurchaseTest,
                         ::testing::Values(PurchaseCase{"GoesThrough", 0, 50, 1, 0, false},
                                           PurchaseCase{"TheWalletCannotPay", 0, 10, 1, 10, true},
                                           PurchaseCase{"BootsOwnedAlready", 2, 50, 3, 0, false}),
                         ui_test::CaseName());

TEST_F(TutorialShopTest, CompletesAtTheEndOfTheFirstThrowOfTheLastStepAndOnlyThenStartsTheEnemies) {
  Launch(0);
  ReachStep(6);
  const float start = player->Transform().Position().x;

  // Holding alone neither throws nor completes anything; the throw comes with the lift below.
  Hold(3.0f);
  EXPECT_FLOAT_EQ(player->Transform().Position().x, start);  // a throw only, no slide
  EXPECT_TRUE(Running());
  EXPECT_FALSE(EnemiesStarted());

  Lift(3.0f);
  ASSERT_EQ(shooter->kinds.size(), 1u);
  // Compared by address: the shooter must have been given the very pool asset that the game loads
  // under this name.
  EXPECT_EQ(shooter->kinds[0], &game.Load<ProjectilePoolData>("pool/Boot"));
  EXPECT_FALSE(Running());
  EXPECT_TRUE(EnemiesStarted());
  EXPECT_EQ(hand->CurrentState(), HandPointer::State::Pointing);
  EXPECT_THAT(Completed(), ElementsAre("shop"));
  EXPECT_THAT(Written().Tutorial.completed, ElementsAre("shop"));

  engine.RunFrames(10);
  // A second throw after completion moves the player and must not add the id again.
  Throw(3.0f);
  EXPECT_GT(player->Transform().Position().x, start + 1.0f);  // sliding again
  EXPECT_THAT(Completed(), ElementsAre("shop"));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

TEST_F(TutorialShopTest, ACompletedTutorialRunsNoStepAndStartsTheEnemiesAtOnce) {
  LaunchCompleted(0);

  EXPECT_FALSE(Running());
  EXPECT_FALSE(shadowing->GameObject().ActiveSelf());
  EXPECT_TRUE(EnemiesStarted());
  EXPECT_FALSE(controller->IsUncontrollable());
  // The coins stay at 0, so the top-up to the price belongs to a running tutorial only.
  EXPECT_EQ(wallet->GetValuePers("coin"), 0);
  Press(Control::ShopButton);
  EXPECT_TRUE(Shop().CloseShopButton()->interactable);
  EXPECT_THAT(Completed(), ElementsAre("shop"));
}

TEST_F(TutorialShopTest, TheDimmedScreenLetsThroughOnlyTheTapsOnTheControlInItsHole) {
  Launch(0);

  // The bomb's switch lies outside the hole in step 1, as the bomb's item does in step 2; each tap
  // on them is followed by one in the hole that does get through.
  TapAt(Switch("bomb").Transform().Position());
  EXPECT_FALSE(Switch("bomb").IsPressed());
  TapAt(TargetOfStep(1));
  ASSERT_EQ(CurrentWindow(), "Shop");

  TapAt(Item("bomb").Transform().Position());
  EXPECT_FALSE(Item("bomb").Toggle->IsOn());
  TapAt(TargetOfStep(2));
  EXPECT_TRUE(Item("boot").Toggle->IsOn());
  EXPECT_TRUE(Near(HandPosition(), TargetOfStep(3)));
}

TEST_F(TutorialShopTest, TheHoleAndTheHandFollowTheBootItemAsItMoves) {
  Launch(0);
  ReachStep(2);
  host::Transform& content = Item("boot").GameObject().Parent()->Transform();

  // Moving the parent carries the item along, as scrolling the list would. The tick gives the
  // overlay and the hand a frame to catch up.
  content.SetPosition(content.Position() + Vector3{35.0f, -50.0f, 0.0f});
  engine.Tick();

  EXPECT_TRUE(SameCorners(Hole(), RectOf(Item("boot"))));
  EXPECT_TRUE(Near(HandPosition(), Item("boot").Transform().Position()));
}

TEST_F(TutorialShopTest, LeavingMidWaySavesNothingAndTheNextStartGuidesAgain) {
  Launch(0);
  ReachStep(3);

  rig.levels->LoadLevel(0);
  engine.RunFrames(3);
  // Loading the level replaces the scene's objects, so they are looked up again before the checks.
  // The guide was left in step 3 and must be back at step 1.
  Relocate();

  EXPECT_THAT(Completed(), IsEmpty());
  EXPECT_TRUE(Running());
  EXPECT_TRUE(controller->IsUncontrollable());
  EXPECT_TRUE(Near(HandPosition(), TargetOfStep(1)));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

// The press animation: pointing for the delay, then pressing for the delay (held longer in the
// throw step), over and over on real time.
struct RhythmCase {
  const char* name;
  int step;
  // Press length in frames of 0.125 s: the delay of 0.25 s makes 2, the hold of 0.5 s in the throw
  // step makes 4.
  int pressFrames;
};

class TutorialShopRhythmTest : public ShopTutorialFixture, public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(TutorialShopRhythmTest, PressesOnRealTimeWhileTheBattleIsPaused) {
  constexpr float kFrame = 0.125f;  // exact in binary, as are the durations, so frames split evenly
  Launch(0, 0, 3, R"(, "durationDelay": 0.25, "durationHoldToShoot": 0.5)");
  ReachStep(GetParam().step);
  engine.Time().SetTimeScale(0.0f);

  // Run lengths: each entry is a state and the number of frames in a row that showed it.
  std::vector<std::pair<HandPointer::State, int>> runs;
  for (int frame = 0; frame < 24; ++frame) {
    engine.Tick(kFrame);
    if (runs.empty() || runs.back().first != hand->CurrentState()) {
      runs.emplace_back(hand->CurrentState(), 1);
    } else {
      ++runs.back().second;
    }
  }

  // Neighbouring runs differ in state, so four runs leave at least one pointing and one pressing
  // run between the first and the last.
  ASSERT_GE(runs.size(), 4u);
  // The first and last runs may be cut off by the sampling window, so only the inner ones are
  // measured. Writing i + 1 < size() avoids subtracting from an unsigned size.
  for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
    const bool pressing = runs[i].first == HandPointer::State::Pressing;
    EXPECT_EQ(runs[i].second, pressing ? GetParam().pressFrames : 2) << "run " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(TutorialShop, TutorialShopRhythmTest,
                         ::testing::Values(RhythmCase{"OpenTheShop", 1, 2}, RhythmCase{"Buy", 3, 2},
                                           RhythmCase{"Throw", 6, 4}),
                         ui_test::CaseName());

}  // namespace
