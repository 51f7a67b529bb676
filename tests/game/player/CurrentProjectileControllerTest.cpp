/*
 * Drives the projectile switch from end to end: taps on buttons pick a kind, the shooter throws
 * it, and the kinds thrown are compared along with the wallet's count, the saved count and the
 * pressed button. SwitchRig supplies these parts, and Start must run before them, since it takes
 * the starting amounts. A table of cases covers tap sequences. Separate tests cover a choice made
 * during a charge, a purchase between throws, the controller's destruction and a template that
 * lacks the needed component.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/economy/ProjectileSwitchTestSupport.h"

namespace {

using ::testing::ElementsAre;

// Taps (internal names, in order), then throws; what was thrown, what is left and which button
// is selected afterwards.
struct SelectionCase {
  const char* name;
  // Starting amounts; -1 marks a kind as unlimited, and its count stays -1 however often it is
  // thrown.
  int bombs, fires, boots;
  const char* taps;
  int throws;
  const char* thrown;  // kinds by pool name
  int bombsLeft, firesLeft;
  const char* selected;  // an internal name, or empty for none
  friend void PrintTo(const SelectionCase& value, std::ostream* out) { *out << value.name; }
};

// The rig is a base class, so the fresh fixture googletest builds for each case also brings a
// fresh wallet and save.
class SelectionTest : public ::testing::TestWithParam<SelectionCase>, public switch_test::SwitchRig {};

TEST_P(SelectionTest, TapsChooseTheKindAndEveryThrowOfALimitedKindSpendsOneIntoTheSave) {
  const SelectionCase& c = GetParam();
  Start(c.bombs, c.fires, c.boots);
  std::istringstream taps(c.taps);
  for (std::string tap; taps >> tap;) Tap(tap);

  // Kinds are compared as pointers, so a throw must use the very pool object that Kind() returns
  // for the name.
  std::vector<const ProjectilePoolData*> expected;
  std::istringstream thrown(c.thrown);
  for (std::string kind; thrown >> kind;) expected.push_back(Kind(kind));
  for (int i = 0; i < c.throws; ++i) Throw();

  EXPECT_EQ(shooter->kinds, expected);
  EXPECT_EQ(Owned("bomb"), c.bombsLeft);
  EXPECT_EQ(Owned("fire"), c.firesLeft);
  EXPECT_EQ(Owned("boot"), c.boots) << "an unlimited kind is never spent";
  // The save is checked against the wallet, whose counts are pinned above. The pressed state is
  // checked on all three buttons, so a second one left pressed fails too.
  for (const char* resName : {"bomb", "fire", "boot"}) {
    EXPECT_EQ(Saved(resName), Owned(resName)) << resName;
    EXPECT_EQ(ButtonOf(resName).IsPressed(), std::string(c.selected) == resName) << resName;
  }
}

// In the first case 2 bombs give two Bomb throws, the count reaches 0 and the third throw falls
// back to Stone. In the second, fire replaces bomb before the throw, so fire goes from 2 to 1 and
// bomb stays at 2. A second tap on a limited kind deselects it, while a second tap on the
// unlimited boot leaves it selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionTest,
    ::testing::Values(
        SelectionCase{"TwoSpentThenTheDefault", 2, 0, -1, "bomb", 3, "Bomb Bomb Stone", 0, 0, ""},
        SelectionCase{"ASwitchBetweenLimitedKindsSpendsOnlyTheSecond", 2, 2, -1, "bomb fire", 1, "Fire", 2, 1, "fire"},
        SelectionCase{"BackAndForthSpendsOncePerThrow", 2, 2, -1, "bomb fire bomb", 1, "Bomb", 1, 2, "bomb"},
        SelectionCase{"TheSelectedKindTappedAgainIsTheDefault", 2, 0, -1, "bomb bomb", 2, "Stone Stone", 2, 0, ""},
        SelectionCase{"UnlimitedAfterLimitedSpendsNothing", 2, 0, -1, "bomb boot", 2, "Boot Boot", 2, 0, "boot"},
        SelectionCase{"LimitedAfterUnlimitedSpendsOncePerThrow", 3, 0, -1, "boot bomb", 2, "Bomb Bomb", 1, 0, "bomb"},
        SelectionCase{"AnUnlimitedKindTappedAgainStaysSelected", 0, 0, -1, "boot boot", 1, "Boot", 0, 0, "boot"},
        SelectionCase{"NothingTappedThrowsTheShootersOwnKind", 2, 2, -1, "", 2, "Stone Stone", 2, 2, ""}),
    [](const ::testing::TestParamInfo<SelectionCase>& param) { return param.param.name; });

class CurrentProjectileControllerTest : public ::testing::Test, public switch_test::SwitchRig {};

TEST_F(CurrentProjectileControllerTest, SpawnsOneButtonPerOfferedResourceInOrderWithNoneSelected) {
  Start(2, 0, -1);
  host::GameObject& buttons = Buttons();
  ASSERT_EQ(buttons.ChildCount(), 3u);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < buttons.ChildCount(); ++i) {
    const auto& button = *buttons.Child(i).GetComponent<ProjectileChangeButton>();
    names.push_back(button.ProjectileData()->NameInternal());
    EXPECT_FALSE(button.IsPressed());
  }
  EXPECT_THAT(names, ElementsAre("bomb", "fire", "boot"));
  EXPECT_EQ(shooter->CurrentProjData(), Kind("Stone"));
}

TEST_F(CurrentProjectileControllerTest, AKindChosenDuringAChargeIsThrownNextButThatThrowSpendsOneOfIt) {
  Start(2, 0, -1);
  StartCharge();
  Tap("bomb");
  EXPECT_EQ(shooter->CurrentProjData(), Kind("Stone")) << "the charge keeps its kind";
  Release();
  // 2 - 1 = 1 although a Stone was thrown: spending goes by the kind selected at the throw, while
  // the projectile is the one the charge began with.
  EXPECT_EQ(Owned("bomb"), 1);
  EXPECT_EQ(shooter->CurrentProjData(), Kind("Bomb"));

  Throw();

  EXPECT_THAT(shooter->kinds, ElementsAre(Kind("Stone"), Kind("Bomb")));
  EXPECT_EQ(Owned("bomb"), 0);
  EXPECT_EQ(Saved("bomb"), 0);
  EXPECT_EQ(shooter->CurrentProjData(), Kind("Stone")) << "back on the default once the last is spent";
}

TEST_F(CurrentProjectileControllerTest, ProjectilesBoughtWhileTheirKindIsSelectedAreKept) {
  Start(2, 0, -1);
  Tap("bomb");
  Throw();
  wallet->AddValuePers("bomb", 3);  // a purchase in the shop between throws

  // 2 - 1 + 3 - 1 = 3: this throw has to subtract from the wallet's present amount. A count
  // remembered from the selection would lose the purchase.
  Throw();

  EXPECT_EQ(Owned("bomb"), 3);
  EXPECT_EQ(Saved("bomb"), 3);
  EXPECT_EQ(CountText(ButtonOf("bomb")), "3");
  EXPECT_TRUE(ButtonOf("bomb").IsPressed());
}

TEST_F(CurrentProjectileControllerTest, ADestroyedControllerSpendsNoMore) {
  Start(2, 0, -1);
  Tap("bomb");
  auto* controller = engine.Scenes().FindObjectOfType<CurrentProjectileController>();
  engine.Destroy(controller->GameObject());
  engine.Tick();

  // The shooter still holds the Bomb it was given and throws it, but with the controller gone
  // nothing is taken off the count.
  Throw();

  EXPECT_THAT(shooter->kinds, ElementsAre(Kind("Bomb")));
  EXPECT_EQ(Owned("bomb"), 2);
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

TEST(CurrentProjectileControllerTemplateTest, ATemplateWithoutASwitchButtonSpawnsNothingAndSaysSo) {
  // The rig's argument sets the button template, which is why this test builds its own rig instead
  // of using the fixture.
  switch_test::SwitchRig rig(R"({"template": {"name": "Plain", "components": [{"$type": "host::ui::Button"}]}})");
  rig.Start(2, 0, -1);
  EXPECT_EQ(rig.Buttons().ChildCount(), 0u);
  EXPECT_EQ(rig.game.log.Count(host::LogLevel::Error), 1);
  EXPECT_TRUE(rig.game.log.Contains(
      host::LogLevel::Error,
      "The button template 'templates/SwitchButton' of 'Selection' has no ProjectileChangeButton on its root"));
}

}  // namespace
