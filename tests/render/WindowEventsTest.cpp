/*
 * Pushes hand-made events into SDL's queue and checks what the window makes of them: pointer
 * events for the UI, callbacks for the game, a new screen size or the end of the run. PollEvents
 * empties the queue and returns false once the run should end. Pointer input waits for the next
 * engine.Tick, while the application callbacks run during the poll itself. The journal keeps what
 * arrived, in order.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "host/platform/AppEvents.h"
#include "host/platform/Screen.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PointerInput.h"
#include "host/ui/UiTestSupport.h"

namespace {

class WindowEventsTest : public render_test::RenderFixture {
 protected:
  // SDL copies the event, so the address of a parameter will do. A failed ASSERT leaves only this
  // helper; the calling test runs on.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  std::vector<std::string> journal;
};

TEST_P(WindowEventsTest, MouseClicksReachTheUiAsPointerEventsOnTheNextFrame) {
  scene.CreateGameObject("EventSystem").AddComponent<host::ui::EventSystem>();
  MakeElement("Touch", ui_test::kFullScreen).AddComponent<ui_test::PointerJournal>(journal);
  // Takes whatever opening the window has queued, so the next poll is about the pushed events.
  ASSERT_TRUE(window->PollEvents(engine));
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event{};
    // SDL counts y from the top and the UI from the bottom: in a window 960 high, row 960 - 1 -
    // 150 = 809 arrives as 150.
    event.button = {type, 0, 0, 0, SDL_BUTTON_LEFT, 0, 1, 0, 150, 960 - 1 - 150};
    Push(event);
  }

  ASSERT_TRUE(window->PollEvents(engine));
  EXPECT_TRUE(journal.empty());
  engine.Tick();

  EXPECT_EQ(journal, (std::vector<std::string>{"Touch:down@150,150", "Touch:up@150,150"}));
}

// On a phone: the first finger is the finger, a second one is ignored while it is down, and the
// mouse events SDL makes of touches never reach the game twice.
TEST_P(WindowEventsTest, TheFirstFingerIsTheFingerAndTouchesComeOnce) {
  scene.CreateGameObject("EventSystem").AddComponent<host::ui::EventSystem>();
  MakeElement("Touch", ui_test::kFullScreen).AddComponent<ui_test::PointerJournal>(journal);
  engine.Service<host::ui::PointerInput>().SetMultiTouchEnabled(false);
  // x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
  const auto finger = [this](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.tfinger = {type, 0, 1, id, x, y, 0.0f, 0.0f, 1.0f, 0};
    Push(event);
  };
  finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f);
  finger(SDL_FINGERDOWN, 2, 0.75f, 0.25f);
  SDL_Event madeByTouch{};
  // Carries the mouse id SDL gives to events it makes from touches, at the first finger's own
  // point: 0.25 * 540 = 135 and 0.5 * 960 = 480. Let through, it would add a second press to the
  // journal.
  madeByTouch.button = {SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 135, 480};
  Push(madeByTouch);
  finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f);
  finger(SDL_FINGERMOTION, 2, 0.5f, 0.75f);
  finger(SDL_FINGERUP, 2, 0.5f, 0.75f);
  finger(SDL_FINGERUP, 1, 0.5f, 0.5f);

  ASSERT_TRUE(window->PollEvents(engine));
  engine.Tick();

  const int width = window->DrawableWidth();
  const int height = window->DrawableHeight();
  // Needs no flip of y, because the three expected points lie at half height, the same from the
  // top as from the bottom.
  const auto at = [&](const char* what, float x, float y) {
    return std::string("Touch:") + what + "@" + std::to_string(static_cast<int>(x * width)) + "," +
           std::to_string(static_cast<int>(y * height));
  };
  EXPECT_EQ(journal, (std::vector<std::string>{at("down", 0.25f, 0.5f), at("move", 0.5f, 0.5f), at("up", 0.5f, 0.5f)}));
}

TEST_P(WindowEventsTest, ClosingTheWindowOrPressingEscapeEndsTheRun) {
  ASSERT_TRUE(window->PollEvents(engine)) << "nothing asked to quit yet";
  SDL_Event escape{};
  // The members of the SDL_Event union all begin with the type, so this sets the type of the whole
  // event.
  escape.key.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  Push(escape);
  EXPECT_FALSE(window->PollEvents(engine));
  EXPECT_FALSE(window->PollEvents(engine)) << "and stays ended";

  // The first window stays ended, so the quit event needs a new one to prove anything. The
  // renderer goes before the window it draws to.
  renderer.reset();
  window.reset();
  window.emplace(host::render::WindowOptions{"Render test", 540, 960, false, GetParam()});
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(window->PollEvents(engine));
}

TEST_P(WindowEventsTest, WithAPersonAtTheWindowEscapeFocusAndBackgroundGoToTheGame) {
  host::AppEvents& app = engine.Service<host::AppEvents>();
  // This turns Escape from the end of the run into a call of the back handler, so the poll below
  // must return true.
  app.SetInteractive(true);
  app.SetBackHandler([this] { journal.push_back("back"); });
  app.OnFocusLost.Add(&journal, [this] { journal.push_back("focus lost"); });
  app.OnEnteringBackground.Add(&journal, [this] { journal.push_back("background"); });
  SDL_Event escape{};
  escape.key.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  Push(escape);
  SDL_Event focus{};
  focus.window.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  focus.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  Push(focus);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  Push(background);

  EXPECT_TRUE(window->PollEvents(engine)) << "the game decides what back means";
  EXPECT_EQ(journal, (std::vector<std::string>{"back", "focus lost", "background"}));
  // The handlers capture this test, so they come off before it is destroyed. The journal's address
  // is the key they were added under.
  app.SetBackHandler(nullptr);
  app.OnFocusLost.Remove(&journal);
  app.OnEnteringBackground.Remove(&journal);
}

TEST_P(WindowEventsTest, ResizedWindowResizesTheScreenAndTheFrame) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 600);

  ASSERT_TRUE(window->PollEvents(engine));

  // The screen follows the drawable size in pixels, which on a high-density display can differ
  // from the window size set above.
  EXPECT_EQ(engine.Service<host::Screen>().Width(), window->DrawableWidth());
  EXPECT_EQ(engine.Service<host::Screen>().Height(), window->DrawableHeight());
  const host::Texture2D frame = Frame();
  EXPECT_EQ(frame.width, 300);
  EXPECT_EQ(frame.height, 600);
}

INSTANTIATE_TEST_SUITE_P(Render, WindowEventsTest, ::testing::Values(host::render::GlChoice::PreferEs),
                         render_test::GlName);

}  // namespace
