/*
 * Drives the projectile buttons of a battle built by SwitchRig and checks count, visibility,
 * marker and selection. Start puts the owned bombs, fires and boots into the wallet and loads the
 * level; a test then taps, throws or changes the wallet, and expects the button to follow. Several
 * tests also read the shooter's record of thrown kinds, so that what the buttons show and what is
 * thrown must agree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/economy/ProjectileSwitchTestSupport.h"
#include "game/uikit/tween/TweenBase.h"
#include "host/content/Template.h"

namespace {

using ::testing::ElementsAre;

struct CountCase {
  const char* name;
  int owned;
  const char* text;
  bool shown;
  // GoogleTest finds this by argument-dependent lookup and prints a case by its name instead of
  // its raw bytes.
  friend void PrintTo(const CountCase& value, std::ostream* out) { *out << value.name; }
};

class ProjectileChangeButtonCountTest : public ::testing::TestWithParam<CountCase>, public switch_test::SwitchRig {};

TEST_P(ProjectileChangeButtonCountTest, ShowsTheOwnedCountNoNumberForAnUnlimitedKindAndHidesWithNone) {
  // An amount of -1 means unlimited: the button stays visible with an empty text. An amount of 0
  // has an empty text too, but hides the button.
  Start(GetParam().owned, 0, 0);
  const ProjectileChangeButton& button = ButtonOf("bomb");
  EXPECT_EQ(button.Count(), GetParam().owned);
  EXPECT_EQ(CountText(button), GetParam().text);
  EXPECT_EQ(Shown(button), GetParam().shown);
  EXPECT_FALSE(MarkerShown(button));
  // Child 0 is the icon in the template's order, and the sprite is compared by address, so an
  // equal copy would not pass.
  EXPECT_EQ(button.GameObject().Child(0).GetComponent<host::ui::Image>()->sprite, &bombIcon);
}

INSTANTIATE_TEST_SUITE_P(Counts, ProjectileChangeButtonCountTest,
                         ::testing::Values(CountCase{"Three", 3, "3", true}, CountCase{"Unlimited", -1, "", true},
                                           CountCase{"None", 0, "", false}),
                         [](const ::testing::TestParamInfo<CountCase>& param) { return param.param.name; });

class ProjectileChangeButtonTest : public ::testing::Test, public switch_test::SwitchRig {
 protected:
  // Journals each count the button reports as "name=count".
  void Listen(ProjectileChangeButton& button) {
    button.OnCountChanged.Add(this, [this](ProjectileChangeButton& changed) {
      // The count is read during the call, so the button must have updated it before raising the
      // event.
      heard.push_back(changed.ProjectileData()->NameInternal() + "=" + std::to_string(changed.Count()));
    });
  }
  std::vector<std::string> heard;
};

TEST_F(ProjectileChangeButtonTest, CountsDownWithEachThrowAndHidesWhenTheLastIsThrown) {
  Start(3, 0, 0);
  ProjectileChangeButton& button = ButtonOf("bomb");
  Listen(button);
  Tap("bomb");
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i) {
    // The text is taken before each throw and the event comes after it, hence 3, 2, 1 here against
    // 2, 1, 0 in the journal.
    texts.push_back(CountText(button));
    Throw();
  }

  EXPECT_THAT(texts, ElementsAre("3", "2", "1"));
  EXPECT_THAT(heard, ElementsAre("bomb=2", "bomb=1", "bomb=0"));
  EXPECT_FALSE(Shown(button));
  EXPECT_FALSE(button.IsPressed());
  // With the last bomb gone the selection falls back to the default kind, so the fourth throw is a
  // stone.
  EXPECT_EQ(shooter->CurrentProjData(), Kind("Stone"));
  Throw();
  EXPECT_THAT(shooter->kinds, ElementsAre(Kind("Bomb"), Kind("Bomb"), Kind("Bomb"), Kind("Stone")));
  EXPECT_THAT(rig.SaveFile(), ::testing::HasSubstr(R"("_keys":["bomb","fire","boot"],"_values":[0,0,0])"));
}

TEST_F(ProjectileChangeButtonTest, AHiddenButtonShowsAgainWhenAProjectileIsBought) {
  Start(0, 0, 0);
  ProjectileChangeButton& button = ButtonOf("bomb");
  Listen(button);

  wallet->SetValuePers("bomb", 1);

  EXPECT_TRUE(Shown(button));
  EXPECT_EQ(CountText(button), "1");
  EXPECT_THAT(heard, ElementsAre("bomb=1"));
  Tap("bomb");
  Throw();
  EXPECT_THAT(shooter->kinds, ElementsAre(Kind("Bomb")));
  EXPECT_FALSE(Shown(button));
}

TEST_F(ProjectileChangeButtonTest, SelectionRunsTheTweenOnceEachWayAndShowsTheMarkerOnlyWhileSelected) {
  Start(3, 0, 0);
  ProjectileChangeButton& button = ButtonOf("bomb");
  auto& tween = *button.GetComponent<TweenComponents::TweenBase>();
  std::vector<bool> runs;
  tween.OnStarted.Add(this, [&] { runs.push_back(tween.IsStraight()); });

  button.SetSelected();
  button.SetSelected();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(MarkerShown(button));
  button.SetUnselected();
  button.SetUnselected();

  // Each direction appears once although each call was made twice: repeating the current state
  // must not restart the tween.
  EXPECT_THAT(runs, ElementsAre(true, false));
  EXPECT_FALSE(button.IsPressed());
  EXPECT_FALSE(MarkerShown(button));
}

TEST_F(ProjectileChangeButtonTest, AButtonWithoutAResourceHidesOnFirstActivationAndIgnoresTaps) {
  Start(3, 0, 0);
  host::GameObject& stray =
      host::Instantiate(game.Load<host::Template>("templates/SwitchButton"), Buttons().Transform());
  auto& button = *stray.GetComponent<ProjectileChangeButton>();
  // A null resource is accepted here; the button hides only when the tick below first activates
  // it, and a later tap must leave the stones selected.
  button.Init(nullptr, *engine.Scenes().FindObjectOfType<CurrentProjectileController>(), *wallet);
  EXPECT_TRUE(Shown(button)) << "until its first activation";

  engine.Tick();
  button.OnButtonClick();

  EXPECT_FALSE(Shown(button));
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(shooter->CurrentProjData(), Kind("Stone"));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

TEST_F(ProjectileChangeButtonTest, ADestroyedButtonNoLongerHearsTheWalletAndTheOthersStillSelect) {
  Start(3, 2, 0);
  engine.Destroy(ButtonOf("bomb").GameObject());
  engine.Tick();

  // The change is raised to whoever still listens, so a listener left behind by the destroyed
  // button would be called here.
  wallet->SetValuePers("bomb", 5);
  Tap("fire");
  Throw();

  EXPECT_EQ(Buttons().ChildCount(), 2u);
  EXPECT_THAT(shooter->kinds, ElementsAre(Kind("Fire")));
  EXPECT_EQ(Owned("fire"), 1);
  EXPECT_EQ(Owned("bomb"), 5);
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

}  // namespace
