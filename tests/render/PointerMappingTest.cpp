/*
 * Checks how raw SDL events turn into the pointer events of the UI. Small builders fill in SDL
 * events by hand, each case pairs one with a window and drawable size and the expected outcome,
 * and a single parameterised test runs ToPointerEvent over them all. No window or SDL start-up is
 * involved, as the events are plain data.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "host/render/SdlPointerEvents.h"
#include "host/ui/UiTestSupport.h"

namespace {

using host::render::PointerSpace;
using host::ui::PointerAction;
using host::ui::PointerInputEvent;

constexpr PointerSpace kPlain{540, 960, 540, 960};
// The window size comes first and the drawable size second: here each window unit is two pixels
// both ways.
constexpr PointerSpace kDoubleDensity{270, 480, 540, 960};
constexpr int kMouse = host::ui::PointerInput::kMousePointerId;

// Coordinates are window units from the top left, as SDL reports them. `which` tells the device:
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch, which would otherwise count
// the same press twice.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.button = {type, 0, 1, which, button, type == SDL_MOUSEBUTTONDOWN ? Uint8{SDL_PRESSED} : Uint8{SDL_RELEASED},
                  1,    0, x, y};
  return event;
}

// `buttons` is a mask of the buttons held during the motion, not the number of one button.
SDL_Event MouseMotion(Uint32 buttons, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.motion = {SDL_MOUSEMOTION, 0, 1, which, buttons, x, y, 0, 0};
  return event;
}

// Unlike the mouse, a finger's place is a share of the window from 0 to 1, still from the top
// left.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.tfinger = {type, 0, 1, finger, x, y, 0, 0, 1, 1};
  return event;
}

SDL_Event Key() {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  return event;
}

struct MappingCase {
  const char* name;
  SDL_Event event;
  PointerSpace space;
  // Empty when the event must give no pointer event at all.
  std::optional<PointerInputEvent> expected;
};

class PointerMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(PointerMappingTest, SdlEventsBecomePointerEventsFromTheBottomLeftInDrawablePixels) {
  const std::optional<PointerInputEvent> mapped = host::render::ToPointerEvent(GetParam().event, GetParam().space);
  const std::optional<PointerInputEvent>& expected = GetParam().expected;

  // Stops here on a mismatch, so that neither optional is read while empty; past the next line
  // both hold a value.
  ASSERT_EQ(mapped.has_value(), expected.has_value());
  if (!expected) return;
  EXPECT_EQ(mapped->action, expected->action);
  EXPECT_EQ(mapped->pointerId, expected->pointerId);
  EXPECT_NEAR(mapped->position.x, expected->position.x, 1e-3f);
  EXPECT_NEAR(mapped->position.y, expected->position.y, 1e-3f);
}

// A mouse position stands for the middle of its window unit, then is scaled and flipped: (10, 20)
// on the dense display gives x = 10.5 * 2 = 21 and y = 960 - 20.5 * 2 = 919. A finger has no such
// half: (0.25, 0.75) gives x = 0.25 * 540 = 135 and y = (1 - 0.75) * 960 = 240, with no use of the
// window size.
INSTANTIATE_TEST_SUITE_P(
    Pointer, PointerMappingTest,
    ::testing::Values(
        MappingCase{"LeftButtonDownAtTheTopLeftPixel", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), kPlain,
                    PointerInputEvent{PointerAction::Down, kMouse, {0.5f, 959.5f}}},
        MappingCase{"LeftButtonUpAtTheBottomRightPixel", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 539, 959),
                    kPlain, PointerInputEvent{PointerAction::Up, kMouse, {539.5f, 0.5f}}},
        MappingCase{"OtherButtonsAreNotThePointer", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), kPlain,
                    std::nullopt},
        MappingCase{"MouseMadeFromATouchIsDropped",
                    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), kPlain, std::nullopt},
        MappingCase{"MotionWithTheButtonHeld", MouseMotion(SDL_BUTTON_LMASK, 100, 200), kPlain,
                    PointerInputEvent{PointerAction::Move, kMouse, {100.5f, 759.5f}}},
        MappingCase{"MotionWithoutTheButtonIsNoPointerMove", MouseMotion(0, 100, 200), kPlain, std::nullopt},
        MappingCase{"MotionMadeFromATouchIsDropped", MouseMotion(SDL_BUTTON_LMASK, 100, 200, SDL_TOUCH_MOUSEID), kPlain,
                    std::nullopt},
        MappingCase{"MouseOnADenseDisplayInPixels", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
                    kDoubleDensity, PointerInputEvent{PointerAction::Down, kMouse, {21.0f, 919.0f}}},
        MappingCase{"FingerDown", Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f), kDoubleDensity,
                    PointerInputEvent{PointerAction::Down, 3, {135.0f, 240.0f}}},
        MappingCase{"FingerMotion", Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f), kPlain,
                    PointerInputEvent{PointerAction::Move, 3, {270.0f, 480.0f}}},
        MappingCase{"FingerUp", Finger(SDL_FINGERUP, 7, 1.0f, 0.0f), kPlain,
                    PointerInputEvent{PointerAction::Up, 7, {540.0f, 960.0f}}},
        MappingCase{"KeysAreNotThePointer", Key(), kPlain, std::nullopt}),
    ui_test::CaseName{});

}  // namespace
