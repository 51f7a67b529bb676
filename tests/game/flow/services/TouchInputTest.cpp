/*
 * Queues pointer gestures into a ticking engine and compares what a full-screen touch element
 * reports with an ordered journal of text entries. Each gesture goes through the engine's input
 * queue, one tick turns it into element events, and the listeners attached by the fixture append a
 * line per notification. The parameterised cases cover plain gestures; the separate tests cover an
 * interrupted press and a button sharing the canvas. The journal builds up across ticks, so a test
 * that checks a later stage clears it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/services/TouchInput.h"
#include "host/ui/Button.h"
#include "host/ui/UiTestSupport.h"

namespace {

using host::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One pointer action queued on pointer 0 for the next frame.
struct Step {
  host::ui::PointerAction action;
  Vector2 at;
};

constexpr auto kDown = host::ui::PointerAction::Down;
constexpr auto kMove = host::ui::PointerAction::Move;
constexpr auto kUp = host::ui::PointerAction::Up;

// A touch reader on a full-screen element, its three notifications written to the journal as
// "down@x,y", "press@x,y" and "up@x,y".
class TouchInputFixture : public ui_test::UiFixture {
 public:
  TouchInputFixture() {
    scene.CreateGameObject("EventSystem").AddComponent<host::ui::EventSystem>();
    Listen(touch.OnPressDown(), "down");
    Listen(touch.OnPress(), "press");
    Listen(touch.OnPressUp(), "up");
  }

  // Queues the whole list before one tick, so a complete tap or drag falls within a single frame.
  // Whether the pointer is held carries over from one call to the next.
  void Play(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      switch (step.action) {
        case kDown:
          Input().QueuePointerDown(0, step.at);
          break;
        case kMove:
          Input().QueuePointerMove(0, step.at);
          break;
        case kUp:
          Input().QueuePointerUp(0, step.at);
          break;
      }
    }
    engine.Tick();
  }

  // Default member initialisers run before the constructor body, so the element already exists
  // when the listeners are attached there.
  TouchInput& touch = MakeElement(canvas.GameObject(), "Touch", ui_test::kFullScreen).AddComponent<TouchInput>();
  // Filled by releases only, so a test can check that a release raised without a real pointer
  // event still names an event system.
  std::vector<const host::ui::EventSystem*> upEventSystems;

 private:
  void Listen(IPointerReader::PointerEvent& event, const std::string& what) {
    // The label is captured by value because the parameter refers to a temporary that is gone once
    // the constructor moves on. Positions are cut to whole numbers, so 10.9 would be written as
    // 10.
    event.Add(&event, [this, what](const host::ui::PointerEventData& data) {
      journal.push_back(what + "@" + std::to_string(static_cast<int>(data.position.x)) + "," +
                        std::to_string(static_cast<int>(data.position.y)));
      if (what == "up") upEventSystems.push_back(data.eventSystem.Get());
    });
  }
};

struct GestureCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> expected;
  bool downAfterwards;
};

class TouchInputGestureTest : public TouchInputFixture, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(TouchInputGestureTest, TheElementsPointerEventsBecomePressHeldAndRelease) {
  Play(GetParam().steps);
  EXPECT_EQ(journal, GetParam().expected);
  EXPECT_EQ(touch.IsPointerDown(), GetParam().downAfterwards);
}

// A press yields two entries, "down" and a first "press" at the same point. Each move while held
// adds one more "press", and the release adds only "up": the drag ends with "up@60,25" and no
// "press@60,25".
INSTANTIATE_TEST_SUITE_P(
    TouchInput, TouchInputGestureTest,
    ::testing::Values(GestureCase{"TapCountsThePressAsTheFirstHeldPosition",
                                  {{kDown, {10, 20}}, {kUp, {10, 20}}},
                                  {"down@10,20", "press@10,20", "up@10,20"},
                                  false},
                      GestureCase{"DragReportsEveryMove",
                                  {{kDown, {10, 20}}, {kMove, {30, 20}}, {kMove, {50, 25}}, {kUp, {60, 25}}},
                                  {"down@10,20", "press@10,20", "press@30,20", "press@50,25", "up@60,25"},
                                  false},
                      GestureCase{"HeldPressStaysDown",
                                  {{kDown, {10, 20}}, {kMove, {30, 20}}},
                                  {"down@10,20", "press@10,20", "press@30,20"},
                                  true},
                      GestureCase{"MoveWhileUpIsIgnored", {{kMove, {30, 20}}}, {}, false},
                      GestureCase{"MoveAfterTheReleaseIsIgnored",
                                  {{kDown, {10, 20}}, {kUp, {10, 20}}, {kMove, {30, 20}}},
                                  {"down@10,20", "press@10,20", "up@10,20"},
                                  false}),
    ui_test::CaseName());

using TouchInputTest = TouchInputFixture;

TEST_F(TouchInputTest, InterruptingAPressReleasesAtTheOriginAndIgnoresMovesUntilTheNextPress) {
  Play({{kDown, {10, 20}}});
  journal.clear();
  // The release is raised inside this call; no tick is needed before the journal is read.
  touch.Interrupt();
  EXPECT_THAT(journal, ElementsAre("up@0,0"));
  EXPECT_THAT(upEventSystems, ElementsAre(host::ui::EventSystem::Current(engine)));
  EXPECT_FALSE(touch.IsPointerDown());

  journal.clear();
  Play({{kMove, {30, 20}}});
  EXPECT_THAT(journal, IsEmpty());
  // The input side still regards the pointer as pressed after the interruption, so the real
  // release arrives as a second "up". Listeners must therefore cope with two releases for one
  // press.
  Play({{kUp, {30, 20}}, {kDown, {40, 20}}, {kMove, {50, 20}}});
  EXPECT_THAT(journal, ElementsAre("up@30,20", "down@40,20", "press@40,20", "press@50,20"));
}

// Interrupting does not depend on a held press, so listeners can receive an "up" that no "down"
// came before.
TEST_F(TouchInputTest, InterruptingWithoutAPressStillReleasesAtTheOrigin) {
  touch.Interrupt();
  EXPECT_THAT(journal, ElementsAre("up@0,0"));
  EXPECT_FALSE(touch.IsPointerDown());
}

TEST_F(TouchInputTest, ADragOverAButtonKeepsReachingTheTouchElementAndAPressOnTheButtonNever) {
  host::GameObject& button = MakeElement(canvas.GameObject(), "Button", ui_test::Square({100, 100}, 100));
  button.AddComponent<host::ui::Button>();

  // The element that took the press keeps the pointer until the release, even though (150, 150)
  // lies on the button.
  Play({{kDown, {10, 10}}, {kMove, {150, 150}}, {kUp, {150, 150}}});
  EXPECT_THAT(journal, ElementsAre("down@10,10", "press@10,10", "press@150,150", "up@150,150"));

  journal.clear();
  // The reverse: the button takes the press, so dragging it off onto the touch element reports
  // neither the moves nor the release, and the final move finds nothing held.
  Play({{kDown, {150, 150}}, {kMove, {10, 10}}, {kUp, {10, 10}}, {kMove, {20, 10}}});
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FALSE(touch.IsPointerDown());
}

}  // namespace
