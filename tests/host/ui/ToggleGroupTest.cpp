/*
 * These tests check that a ToggleGroup keeps at most one of its enabled toggles on, whether the
 * change comes from a tap, from code, or from a toggle joining. Each test acts on the toggles,
 * then compares their states and, where reporting matters, the journal their listeners write. The
 * journal keeps the order of the reports, so it also shows which toggle changed first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"

namespace {

using host::ui::Toggle;
using host::ui::ToggleGroup;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Three toggles in a group, side by side along the bottom of the screen (t0 at x 0..100, t1 at 100..200, ...),
// each writing "tN:on" or "tN:off" to the journal when its state changes.
class ToggleGroupTest : public ui_test::UiFixture {
 public:
  ToggleGroupTest() {
    scene.CreateGameObject("EventSystem").AddComponent<host::ui::EventSystem>();
    group = &canvas.GameObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "t" + std::to_string(i);
      host::GameObject& element = MakeElement(canvas.GameObject(), name, ui_test::Square({100.0f * i, 0}, 100));
      Toggle& toggle = element.AddComponent<Toggle>();
      toggle.SetGroup(group);
      // The name is captured by value since it is local to this loop pass, while the listener runs
      // later.
      toggle.onValueChanged.Add(&element, [this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
      toggles.push_back(&toggle);
    }
  }

  // Taps the middle of a toggle's square: index 2 gives (250, 50), inside x 200 to 300.
  void Click(int index) { Tap({100.0f * index + 50.0f, 50.0f}); }
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const Toggle* toggle : toggles) states.push_back(toggle->IsOn());
    return states;
  }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOffBeforeItReports) {
  Click(0);
  Click(2);
  EXPECT_THAT(States(), ElementsAre(false, false, true));
  // The "t0:off" comes before "t2:on", so a listener that hears a toggle turn on already finds the
  // previous one off.
  EXPECT_THAT(journal, ElementsAre("t0:on", "t0:off", "t2:on"));
  journal.clear();
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_THAT(States(), ElementsAre(false, true, false));
  EXPECT_THAT(journal, IsEmpty()) << "a silent change keeps the whole group silent";
}

struct SwitchOffCase {
  const char* name;
  bool allowSwitchOff;
  bool byClick;
  // Expected result for both the toggle and its group; in the cases below it is the opposite of
  // allowSwitchOff, however the change is made.
  bool stillOn;
};

class ToggleGroupSwitchOffTest : public ToggleGroupTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(ToggleGroupSwitchOffTest, TheLastToggleOnTurnsOffOnlyWhenTheGroupAllowsIt) {
  const SwitchOffCase& c = GetParam();
  group->allowSwitchOff = c.allowSwitchOff;
  toggles[1]->SetIsOn(true);
  // Drops the "t1:on" written by the setup, leaving only what the attempt to switch off reports.
  journal.clear();
  if (c.byClick) {
    Click(1);
  } else {
    toggles[1]->SetIsOn(false);
  }
  EXPECT_EQ(toggles[1]->IsOn(), c.stillOn);
  EXPECT_EQ(group->AnyTogglesOn(), c.stillOn);
  // A refusal must be silent: an off followed by a quick return to on would leave two entries
  // here.
  EXPECT_EQ(journal, c.stillOn ? std::vector<std::string>{} : std::vector<std::string>{"t1:off"});
}

INSTANTIATE_TEST_SUITE_P(Toggle, ToggleGroupSwitchOffTest,
                         ::testing::Values(SwitchOffCase{"RefusedToAClick", false, true, true},
                                           SwitchOffCase{"RefusedToCode", false, false, true},
                                           SwitchOffCase{"AllowedToAClick", true, true, false},
                                           SwitchOffCase{"AllowedToCode", true, false, false}),
                         ui_test::CaseName());

// The interactable flag holds back the pointer only; SetIsOn still changes the state.
TEST_F(ToggleGroupTest, ANonInteractableToggleIgnoresClicksButNotCode) {
  toggles[0]->interactable = false;
  Click(0);
  EXPECT_THAT(States(), ElementsAre(false, false, false));
  toggles[0]->SetIsOn(true);
  EXPECT_THAT(States(), ElementsAre(true, false, false));
}

TEST_F(ToggleGroupTest, OnlyEnabledTogglesBelongAndOneJoiningWhileOnTurnsTheOthersOff) {
  toggles[0]->SetIsOn(true);
  toggles[1]->SetEnabled(false);
  toggles[1]->SetIsOn(true);
  EXPECT_THAT(States(), ElementsAre(true, true, false)) << "a disabled toggle is outside the group";
  // Toggle 1 comes back while on, and the newcomer wins: toggle 0, on until now, is the one turned
  // off.
  toggles[1]->SetEnabled(true);
  EXPECT_THAT(States(), ElementsAre(false, true, false));

  Toggle& stray = MakeElement(canvas.GameObject(), "stray").AddComponent<Toggle>();
  stray.SetIsOn(true);
  // The same rule applies when an enabled toggle that is already on is given the group, so toggle
  // 1 goes off and the stray stays on.
  stray.SetGroup(group);
  EXPECT_THAT(States(), ElementsAre(false, false, false));
  EXPECT_TRUE(stray.IsOn());
}

}  // namespace
