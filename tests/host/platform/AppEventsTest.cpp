/*
 * Checks how the application's back, focus and background events depend on whether a person is
 * playing. A table runs through each mix of person and back handler and expects back either to
 * reach the handler or to ask for the end of the program. A second test sends the same two events
 * without and then with a person and counts what the listeners hear. Each test builds its own
 * engine, so no quit request carries over.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/Engine.h"
#include "host/platform/AppEvents.h"

namespace {

struct BackCase {
  const char* name;
  bool interactive;
  bool handled;  // the game has a back handler
  bool quits;
};

class AppEventsBackTest : public ::testing::TestWithParam<BackCase> {};

// Without a person at the window back keeps its old meaning, so recorded and self-playing runs
// still end on Escape.
TEST_P(AppEventsBackTest, BackGoesToTheGameOnlyWhenAPersonPlaysAndTheGameTakesIt) {
  host::Engine engine;
  host::AppEvents& app = engine.Service<host::AppEvents>();
  app.SetInteractive(GetParam().interactive);
  int handled = 0;
  // Without this call the app has no handler, which is a case of its own in the table.
  if (GetParam().handled) app.SetBackHandler([&handled] { ++handled; });

  app.Back();

  EXPECT_EQ(app.QuitRequested(), GetParam().quits);
  // Exactly one of the two outcomes is allowed: the handler runs once and nothing quits, or the
  // app quits and the handler is not called. The NoPerson row has a handler and still expects 0
  // calls.
  EXPECT_EQ(handled, GetParam().quits ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppEventsBackTest,
                         ::testing::Values(BackCase{"PersonAndGame", true, true, false},
                                           BackCase{"PersonWithoutHandler", true, false, true},
                                           BackCase{"NoPerson", false, true, true},
                                           BackCase{"Nobody", false, false, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(AppEventsTest, ALostFocusMattersOnlyWithAPersonButTheBackgroundAlways) {
  host::Engine engine;
  host::AppEvents& app = engine.Service<host::AppEvents>();
  int focusLost = 0;
  int background = 0;
  app.OnFocusLost.Add(&focusLost, [&focusLost] { ++focusLost; });
  app.OnEnteringBackground.Add(&background, [&background] { ++background; });

  // This round relies on a new engine counting as one without a person. It adds nothing to
  // focusLost but one to background.
  app.FocusLost();
  app.EnteringBackground();
  app.SetInteractive(true);
  app.FocusLost();
  app.EnteringBackground();

  EXPECT_EQ(focusLost, 1);
  EXPECT_EQ(background, 2) << "the save is written whoever plays";
  // Neither event may end the program, even with nobody playing.
  EXPECT_FALSE(app.QuitRequested());
}

}  // namespace
