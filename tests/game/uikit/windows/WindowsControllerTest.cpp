/*
 * Drives a windows controller through opening, replacing and returning between windows, and checks
 * which window is current, which was previous and which are on screen. Being current and being
 * shown are separate things: a switch records the new window at once, but a window that closes
 * with a tween or an animation stays visible for some frames and holds back its successor. Plain
 * windows finish the whole switch inside the call, so their tests run no frames. The remaining
 * tests cover failing requests, the single live controller and typed lookup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/uikit/tween/CanvasGroupFadeTween.h"
#include "game/uikit/windows/WindowsTestSupport.h"
#include "host/animation/Animator.h"
#include "host/core/Errors.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"

namespace {

using ::testing::ElementsAre;
using windows_test::Window;
using windows_test::WindowsController;

class WindowsControllerTest : public windows_test::WindowsFixture {};

TEST_F(WindowsControllerTest, CreationShowsTheFirstWindowUnderACopyOfTheCanvas) {
  WindowsController& controller = MakeController();
  EXPECT_EQ(WindowsController::Instance(), &controller);
  host::GameObject* canvas = controller.CanvasInstance();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->Name(), "Canvas");
  EXPECT_EQ(canvas->Parent(), &controller.GameObject());
  // Windows are made on demand: only the first one exists until another is asked for.
  ASSERT_EQ(canvas->ChildCount(), 1u) << "the other windows wait for their first use";
  EXPECT_EQ(canvas->Child(0).Name(), "A");
  Window* first = controller.CurrentWindow();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsFocus);
  EXPECT_TRUE(Shown(*first));
  EXPECT_EQ(controller.PreviousWindow(), nullptr);
}

// With the second argument true, the windows are made up front, and those not yet opened, such as
// B, stay inactive. A is both the first window and in the list, so its repeat must give exactly
// one error, whose text says that Id 'A' is repeated in object 'A', and no second copy.
TEST_F(WindowsControllerTest, CreatingAllWindowsMakesTheListedFirstWindowOnce) {
  WindowsController& controller = MakeController("windows/A", true);
  host::GameObject& canvas = *controller.CanvasInstance();
  ASSERT_EQ(canvas.ChildCount(), 4u);
  ASSERT_NE(controller.Find("B"), nullptr);
  EXPECT_FALSE(controller.Find("B")->GameObject().ActiveSelf());
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 1);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "Повторяющийся Id 'A' в объекте 'A'"));
}

// The parameter is the close argument of SetWindow: whether the window being replaced is hidden or
// left on screen.
class WindowSwitchTest : public windows_test::WindowsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(WindowSwitchTest, APlainWindowIsReplacedInsideTheCall) {
  const bool close = GetParam();
  WindowsController& controller = MakeController();
  Window& a = *controller.CurrentWindow();
  std::vector<std::string> opened;
  // Subscribed after the controller has opened A, so the list holds only what the switch below
  // raises.
  controller.OnWindowOpened.Add(&opened, [&](Window& window) { opened.push_back(window.Name()); });
  controller.SetWindow(&Data("windows/B"), close);
  Window& b = controller.GetWindow("B");
  EXPECT_THAT(opened, ElementsAre("B"));
  EXPECT_EQ(controller.CurrentWindow(), &b);
  EXPECT_TRUE(b.IsFocus);
  EXPECT_TRUE(Shown(b));
  EXPECT_FALSE(a.IsFocus);
  EXPECT_EQ(Shown(a), !close) << "a window replaced without closing stays on screen";
  // The replaced window becomes the previous one whether or not it was closed.
  EXPECT_EQ(controller.PreviousWindow(), &a);
}

// A later child is drawn over earlier ones. All windows exist from the start here, so creation
// order cannot put A on top: reopening it has to move it to the last place.
TEST_P(WindowSwitchTest, TheOpenedWindowIsDrawnOverTheOthersWhicheverWasMadeFirst) {
  WindowsController& controller = MakeController("windows/A", true);
  Window& a = *controller.CurrentWindow();
  controller.SetWindow(&Data("windows/B"), GetParam());
  controller.SetWindow(&Data("windows/A"), false);
  const host::GameObject& canvas = *controller.CanvasInstance();
  EXPECT_EQ(&canvas.Child(canvas.ChildCount() - 1), &a.GameObject());
}

INSTANTIATE_TEST_SUITE_P(Closing, WindowSwitchTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Closing") : std::string("KeepingTheOld");
                         });

// The path is A, B, A, B. Going back is itself a switch, so returning to A makes B the previous
// window, and the second Back leads to B again.
TEST_F(WindowsControllerTest, TheBackButtonTogglesBetweenTheLastTwoWindows) {
  WindowsController& controller = MakeController();
  Window& a = *controller.CurrentWindow();
  Click(a, "Open");
  Window& b = controller.GetWindow("B");
  ASSERT_EQ(controller.CurrentWindow(), &b);
  Click(b, "Back");
  EXPECT_EQ(controller.CurrentWindow(), &a);
  EXPECT_FALSE(Shown(b));
  EXPECT_TRUE(Shown(a));
  Click(a, "Back");
  EXPECT_EQ(controller.CurrentWindow(), &b) << "one previous window, not a history";
  EXPECT_FALSE(Shown(a));
}

TEST_F(WindowsControllerTest, AClosingButtonStaysLockedUntilItsWindowOpensAgain) {
  WindowsController& controller = MakeController();
  Window& a = *controller.CurrentWindow();
  host::ui::Button& open = *a.GameObject().Child(0).GetComponent<host::ui::Button>();
  Click(a, "Open");
  EXPECT_FALSE(open.interactable) << "a second click cannot start a second switch";
  EXPECT_EQ(controller.CurrentWindow()->Name(), "B");
  // Reopening A is what releases the button; B being shown in between does not.
  controller.SetWindow("A", true);
  EXPECT_TRUE(open.interactable);
}

TEST_F(WindowsControllerTest, ATweenWindowClosesOnceItsTweensHaveRunInReverse) {
  WindowsController& controller = MakeController("windows/Fade");
  Window& fade = *controller.CurrentWindow();
  auto& group = *fade.GetComponent<host::ui::CanvasGroup>();
  // Lets the opening fade finish first, so that the close starts from a full alpha of 1.
  engine.RunFrames(6);
  ASSERT_FLOAT_EQ(group.alpha, 1.0f);
  controller.SetWindow(&Data("windows/B"), true);
  Window& b = controller.GetWindow("B");
  EXPECT_EQ(controller.CurrentWindow(), &b) << "the request is recorded at once";
  EXPECT_FALSE(Shown(b));
  // Three frames catch the reverse run halfway: the old window is still visible but already
  // fading. Four more bring it to 0, and only then is it hidden and B shown.
  engine.RunFrames(3);
  EXPECT_TRUE(Shown(fade));
  EXPECT_LT(group.alpha, 1.0f);
  engine.RunFrames(4);
  EXPECT_FALSE(Shown(fade));
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_TRUE(Shown(b));
  EXPECT_EQ(controller.PreviousWindow(), &fade);
}

TEST_F(WindowsControllerTest, ATweenThatRefusesToReverseKeepsTheWindowUntilItsEarlierRunEnds) {
  // Starts with no first window, so the fade can be made uninterruptible before its first run.
  WindowsController& controller = MakeController(nullptr);
  Window& fade = controller.GetWindow("Fade");
  fade.GetComponent<TweenComponents::CanvasGroupFadeTween>()->SetCanBeInterrupted(false);
  controller.SetWindow("Fade", false);
  engine.RunFrames(2);
  // The forward run is only two frames old and cannot be interrupted, so the reverse is refused.
  // Closing then waits for the run in progress: the window is still shown after four frames in all
  // and gone after seven.
  controller.SetWindow("B", true);
  engine.RunFrames(2);
  EXPECT_TRUE(Shown(fade));
  engine.RunFrames(3);
  EXPECT_FALSE(Shown(fade));
  EXPECT_FLOAT_EQ(fade.GetComponent<host::ui::CanvasGroup>()->alpha, 1.0f) << "the reverse run never happened";
  EXPECT_TRUE(Shown(controller.GetWindow("B")));
}

TEST_F(WindowsControllerTest, AnAnimatedWindowClosesOnRealTimeEvenWhenPaused) {
  WindowsController& controller = MakeController("windows/Animated");
  Window& animated = *controller.CurrentWindow();
  auto& animator = *animated.GetComponent<host::Animator>();
  EXPECT_TRUE(animator.GetBool("IsOpen"));
  // Stops scaled time before the close is asked for, so a wait counted in scaled time would never
  // end. The window is still shown after four frames and hidden after six.
  engine.Time().SetTimeScale(0.0f);
  controller.SetWindow("B", true);
  EXPECT_FALSE(animator.GetBool("IsOpen"));
  engine.RunFrames(4);
  EXPECT_TRUE(Shown(animated));
  engine.RunFrames(2);
  EXPECT_FALSE(Shown(animated));
  EXPECT_TRUE(Shown(controller.GetWindow("B")));
}

// The overload taking window data logs the failure and returns, while lookup by id throws
// std::out_of_range with the same text, which says that no window with that Id was found. Neither
// way may change the current window.
TEST_F(WindowsControllerTest, AnUnknownWindowIsLoggedOrRaisedAndChangesNothing) {
  WindowsController& controller = MakeController();
  Window* a = controller.CurrentWindow();
  controller.SetWindow(&Data("windows/Stray"), true);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "Не найдено окно с Id 'Stray'"));
  EXPECT_EQ(controller.CurrentWindow(), a);
  EXPECT_TRUE(Shown(*a));
  // The plus signs turn the lambdas into plain function pointers, giving both the one type that
  // the braced list needs.
  for (auto request : {+[](WindowsController& c) { c.GetWindow("Stray"); },
                       +[](WindowsController& c) { c.SetWindow("Stray", false); }}) {
    try {
      request(controller);
      // A non-fatal failure, so the second request is still tried when the first does not throw.
      ADD_FAILURE() << "expected an error";
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), "Не найдено окно с Id 'Stray'");
    }
  }
  EXPECT_EQ(controller.CurrentWindow(), a);
}

TEST_F(WindowsControllerTest, AMissingWindowOrDataIsAnArgumentError) {
  WindowsController& controller = MakeController();
  try {
    // A bare nullptr would fit more than one overload; the cast picks the one under test. The
    // parameter name in the exception then tells which overload raised it.
    controller.SetWindow(static_cast<Window*>(nullptr), true);
    FAIL() << "expected an argument error";
  } catch (const host::ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), "window");
  }
  try {
    controller.SetWindow(static_cast<const windows_test::WindowData*>(nullptr), true);
    FAIL() << "expected an argument error";
  } catch (const host::ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), "data");
  }
}

TEST_F(WindowsControllerTest, TheBackButtonWithNothingToReturnToSaysSoAndStays) {
  WindowsController& controller = MakeController();
  Window& a = *controller.CurrentWindow();
  Click(a, "Back");
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "There is no previous window to return to"));
  EXPECT_EQ(controller.CurrentWindow(), &a);
  // A click that leads nowhere must not leave the button locked, as the window stays open and
  // nothing would reopen it to release the button.
  EXPECT_TRUE(a.GameObject().Child(1).GetComponent<host::ui::Button>()->interactable);
}

TEST_F(WindowsControllerTest, ASecondControllerDestroysItselfAndTheFirstStaysLiveUntilDestroyed) {
  WindowsController& first = MakeController();
  WindowsController& second = MakeController("windows/B", false, "Second UI");
  EXPECT_EQ(WindowsController::Instance(), &first);
  // The newcomer is switched off and never makes a canvas, so its first window B is not created
  // either.
  EXPECT_FALSE(second.GameObject().ActiveSelf());
  EXPECT_EQ(second.CanvasInstance(), nullptr);
  engine.Destroy(first.GameObject());
  // The instance is read after a tick, by which time the destruction has been carried out and the
  // slot must be empty.
  engine.Tick();
  EXPECT_EQ(WindowsController::Instance(), nullptr);
}

TEST_F(WindowsControllerTest, TypedLookupAnswersNothingForAnotherType) {
  WindowsController& controller = MakeController();
  EXPECT_EQ(controller.GetWindow<Window>("B"), &controller.GetWindow("B"));
  // The window exists but has another type, so the answer is null, unlike an unknown id, which
  // throws.
  EXPECT_EQ(controller.GetWindow<WindowsController>("B"), nullptr);
}

}  // namespace
