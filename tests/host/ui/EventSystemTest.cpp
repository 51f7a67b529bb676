/*
 * Checks who receives pointer input: which element a tap hits, how presses, moves and releases are
 * routed, and what happens with several touches, several event systems or a throwing handler. The
 * fixture puts a full-screen Touch element on the canvas, and both its events and the clicks of
 * buttons are written to one shared journal. A test builds elements over Touch, queues input, lets
 * a frame run and compares the journal. Input is delivered during the frame, so a journal read
 * before it shows nothing of what was queued.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "host/scene/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"

namespace {

using host::Vector2;
using host::ui::Button;
using host::ui::CanvasGroup;
using host::ui::Image;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ui_test::Square;

// A full-screen "Touch" element under everything, as the game's touch reader stands.
class EventSystemFixture : public ui_test::UiFixture {
 public:
  // Touch is the first child made on this canvas, so siblings that a test adds later lie over it.
  // Its entries in the journal show when the pointer got through to it.
  EventSystemFixture() {
    scene.CreateGameObject("EventSystem").AddComponent<host::ui::EventSystem>();
    MakeElement(canvas.GameObject(), "Touch", ui_test::kFullScreen).AddComponent<ui_test::PointerJournal>(journal);
  }

  // The listener copies the name, since the parameter is a reference that may be gone when the
  // click comes. No Image is added: the button takes the pointer by itself.
  Button& MakeButton(host::GameObject& parent, const std::string& name, const ui_test::Layout& layout) {
    host::GameObject& element = MakeElement(parent, name, layout);
    auto& button = element.AddComponent<Button>();
    button.onClick.Add(&element, [this, name] { journal.push_back(name + ":click"); });
    return button;
  }
};

// Something built over the touch element, and a tap at (150, 150).
struct HitCase {
  const char* name;
  std::function<void(EventSystemFixture&)> build;
  // The whole journal after the tap. Empty means that something took the pointer away from Touch,
  // yet no click followed.
  std::vector<std::string> expected;
};

const std::vector<std::string> kTouchTapped{"Touch:down@150,150", "Touch:up@150,150"};

using F = EventSystemFixture;

class EventSystemHitTest : public EventSystemFixture, public ::testing::WithParamInterface<HitCase> {};

// The journal is compared whole, so an extra event, such as Touch also hearing of a click, fails
// the case just as a missing one does.
TEST_P(EventSystemHitTest, TheTopmostElementThatTakesThePointerGetsIt) {
  GetParam().build(*this);
  Tap({150.0f, 150.0f});
  EXPECT_EQ(journal, GetParam().expected);
}

host::GameObject& Root(F& f) { return f.canvas.GameObject(); }

INSTANTIATE_TEST_SUITE_P(
    EventSystem, EventSystemHitTest,
    ::testing::Values(
        HitCase{"ButtonOverTouch",
                [](F& f) {
                  f.MakeButton(Root(f), "A", Square({100, 100}, 100));
                },
                {"A:click"}},
        HitCase{"TapBesideTheButton",
                [](F& f) {
                  f.MakeButton(Root(f), "A", Square({300, 300}, 100));
                },
                kTouchTapped},
        HitCase{"LaterSiblingIsOnTop",
                [](F& f) {
                  f.MakeButton(Root(f), "A", Square({100, 100}, 100));
                  // A spans 100 to 200 and B 120 to 220 on both axes; the tap is inside both, and
                  // B, made later, wins.
                  f.MakeButton(Root(f), "B", Square({120, 120}, 100));
                },
                {"B:click"}},
        HitCase{"ChildIsOverItsParent",
                [](F& f) {
                  Button& parent = f.MakeButton(Root(f), "A", Square({0, 0}, 300));
                  f.MakeButton(parent.GameObject(), "Child", Square({100, 100}, 100));
                },
                {"Child:click"}},
        HitCase{"IconOfAButtonPassesTheClickUp",
                [](F& f) {
                  Button& button = f.MakeButton(Root(f), "A", Square({0, 0}, 300));
                  // The icon is hit first but handles no click, so the click goes up the hierarchy
                  // to the button that holds it.
                  f.MakeElement(button.GameObject(), "Icon", Square({100, 100}, 100)).AddComponent<Image>();
                },
                {"A:click"}},
        HitCase{"ImageWithoutRaycastTargetLetsThrough",
                [](F& f) {
                  f.MakeElement(Root(f), "Glow", Square({0, 0}, 300)).AddComponent<Image>().SetRaycastTarget(false);
                },
                kTouchTapped},
        HitCase{"RaycastImageBlocks",
                [](F& f) {
                  // An Image takes raycasts unless it is told not to. With no handler on it, the
                  // tap ends here and Touch hears nothing.
                  f.MakeElement(Root(f), "Panel", Square({0, 0}, 300)).AddComponent<Image>();
                },
                {}},
        HitCase{"ButtonUnderTheHoleOfAShadowIsClicked",
                [](F& f) {
                  Button& button = f.MakeButton(Root(f), "A", Square({100, 100}, 100));
                  Image& shadow = f.MakeElement(Root(f), "Shadow", ui_test::kFullScreen).AddComponent<Image>();
                  // The hole is A's own rectangle, so the shadow lying over A lets the tap through
                  // there.
                  shadow.hole = button.GameObject().GetComponent<host::ui::RectTransform>();
                },
                {"A:click"}},
        HitCase{"ButtonBesideTheHoleOfAShadowIsCovered",
                [](F& f) {
                  f.MakeButton(Root(f), "A", Square({100, 100}, 100));
                  Button& other = f.MakeButton(Root(f), "B", Square({400, 400}, 100));
                  Image& shadow = f.MakeElement(Root(f), "Shadow", ui_test::kFullScreen).AddComponent<Image>();
                  // The hole lies at 400 to 500, so at (150, 150) the shadow still covers A and
                  // swallows the tap.
                  shadow.hole = other.GameObject().GetComponent<host::ui::RectTransform>();
                },
                {}},
        HitCase{"NonInteractableButtonBlocksWithoutClicking",
                [](F& f) {
                  // The button still takes the pointer, which is why Touch stays silent too.
                  f.MakeButton(Root(f), "A", Square({100, 100}, 100)).interactable = false;
                },
                {}},
        HitCase{"DisabledButtonOnAnImageBlocksWithoutClicking",
                [](F& f) {
                  Button& button = f.MakeButton(Root(f), "A", Square({100, 100}, 100));
                  // The Image keeps the object a raycast target once the button is disabled, so
                  // the tap stops here instead of falling to Touch.
                  button.GameObject().AddComponent<Image>();
                  button.SetEnabled(false);
                },
                {}},
        HitCase{"InactiveButtonIsSkipped",
                [](F& f) {
                  f.MakeButton(Root(f), "A", Square({100, 100}, 100)).GameObject().SetActive(false);
                },
                kTouchTapped},
        HitCase{"NonInteractableGroupStopsClicks",
                [](F& f) {
                  host::GameObject& window = f.MakeElement(Root(f), "Window", ui_test::kFullScreen);
                  // The group's flag reaches the button inside it: the button no longer clicks but
                  // still keeps the tap from Touch.
                  window.AddComponent<CanvasGroup>().interactable = false;
                  f.MakeButton(window, "A", Square({100, 100}, 100));
                },
                {}},
        HitCase{"TransparentGroupStopsClicks",
                [](F& f) {
                  host::GameObject& window = f.MakeElement(Root(f), "Window", ui_test::kFullScreen);
                  // Alpha 0 stops the click yet leaves the window in the way, so Touch does not
                  // get the tap either.
                  window.AddComponent<CanvasGroup>().alpha = 0.0f;
                  f.MakeButton(window, "A", Square({100, 100}, 100));
                },
                {}},
        HitCase{"GroupThatDoesNotBlockLetsThrough",
                [](F& f) {
                  host::GameObject& window = f.MakeElement(Root(f), "Window", ui_test::kFullScreen);
                  // Unlike the two group flags above, this one takes the elements below it out of
                  // the hit test, and the tap falls to Touch.
                  window.AddComponent<CanvasGroup>().blocksRaycasts = false;
                  f.MakeButton(window, "A", Square({100, 100}, 100));
                },
                kTouchTapped},
        HitCase{"GroupIgnoringItsParentsClicksAgain",
                [](F& f) {
                  host::GameObject& window = f.MakeElement(Root(f), "Window", ui_test::kFullScreen);
                  window.AddComponent<CanvasGroup>().interactable = false;
                  Button& button = f.MakeButton(window, "A", Square({100, 100}, 100));
                  // The button's own group cuts the chain, so the window's interactable = false no
                  // longer counts for it.
                  button.GameObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
                },
                {"A:click"}},
        HitCase{"CanvasSortedHigherIsOnTop",
                [](F& f) {
                  host::ui::Canvas& top = f.MakeCanvas("Top");
                  top.sortingOrder = 1;
                  f.MakeButton(top.GameObject(), "High", Square({100, 100}, 100));
                  // Low is made after High and in the same place; the order of the canvases
                  // decides before the order of creation.
                  f.MakeButton(Root(f), "Low", Square({100, 100}, 100));
                },
                {"High:click"}},
        HitCase{"CanvasSortedLowerIsBelow",
                [](F& f) {
                  host::ui::Canvas& bottom = f.MakeCanvas("Bottom");
                  bottom.sortingOrder = -1;
                  f.MakeButton(bottom.GameObject(), "Low", Square({100, 100}, 100));
                },
                kTouchTapped},
        HitCase{"ButtonScaledToNothingCatchesNothing",
                [](F& f) {
                  // Scaled to zero width and height, the square contains no point, so the tap
                  // passes it.
                  f.MakeButton(Root(f), "A", Square({100, 100}, 100)).Transform().SetLocalScale({0, 0, 1});
                },
                kTouchTapped}),
    ui_test::CaseName());

// A canvas over the touch element holding nothing that takes the pointer, tapped once; then a
// change that gives it something the raycaster must not miss, and a second tap.
struct LateTargetCase {
  const char* name;
  std::function<void(EventSystemFixture&, host::GameObject& top)> before;
  std::function<void(EventSystemFixture&, host::GameObject& top)> change;
  std::vector<std::string> afterChange;
};

class EventSystemLateTargetTest : public EventSystemFixture, public ::testing::WithParamInterface<LateTargetCase> {};

TEST_P(EventSystemLateTargetTest, ACanvasThatGainsATargetTakesThePointer) {
  host::ui::Canvas& top = MakeCanvas("Top");
  top.sortingOrder = 1;
  GetParam().before(*this, top.GameObject());
  Tap({150.0f, 150.0f});
  // An assertion that ends the test: if something had already caught the first tap, the second
  // would prove nothing about the change.
  ASSERT_EQ(journal, kTouchTapped);
  journal.clear();
  // The raycaster has now met this canvas without a target. Anything it might remember from that
  // tap must not outlive the change made here.
  GetParam().change(*this, top.GameObject());
  Tap({150.0f, 150.0f});
  EXPECT_EQ(journal, GetParam().afterChange);
}

// Looks at direct children and returns the first match. Throwing on a miss makes a wrong name in a
// case fail the test at once, so callers can use the reference unchecked.
host::GameObject& ChildNamed(host::GameObject& parent, const std::string& name) {
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    if (parent.Child(i).Name() == name) return parent.Child(i);
  }
  throw std::logic_error("no child " + name);
}

INSTANTIATE_TEST_SUITE_P(
    EventSystem, EventSystemLateTargetTest,
    ::testing::Values(
        LateTargetCase{"ButtonAddedDeepInside",
                       [](F& f, host::GameObject& top) {
                         f.MakeElement(f.MakeElement(top, "Bar", Square({0, 0}, 300)), "Fill", Square({0, 0}, 300));
                       },
                       [](F& f, host::GameObject& top) {
                         // The button lands three levels below the canvas, so noticing changes
                         // among the canvas's direct children would not be enough.
                         f.MakeButton(ChildNamed(ChildNamed(top, "Bar"), "Fill"), "A", Square({100, 100}, 100));
                       },
                       {"A:click"}},
        LateTargetCase{"HandlerAddedToAnElement",
                       [](F& f, host::GameObject& top) { f.MakeElement(top, "Panel", Square({0, 0}, 300)); },
                       [](F& f, host::GameObject& top) {
                         // Neither Image nor Button is involved: a pointer handler is enough to
                         // make a plain element take the pointer.
                         ChildNamed(top, "Panel").AddComponent<ui_test::PointerJournal>(f.journal);
                       },
                       {"Panel:down@150,150", "Panel:up@150,150"}},
        LateTargetCase{"ImageBecomesARaycastTarget",
                       [](F& f, host::GameObject& top) {
                         f.MakeElement(top, "Panel", Square({0, 0}, 300)).AddComponent<Image>().SetRaycastTarget(false);
                       },
                       [](F&, host::GameObject& top) {
                         // Now a target without a handler: it takes the tap from Touch, so the
                         // expected journal is empty.
                         ChildNamed(top, "Panel").GetComponent<Image>()->SetRaycastTarget(true);
                       },
                       {}},
        LateTargetCase{"InactiveButtonActivated",
                       [](F& f, host::GameObject& top) {
                         f.MakeButton(top, "A", Square({100, 100}, 100)).GameObject().SetActive(false);
                       },
                       [](F&, host::GameObject& top) { ChildNamed(top, "A").SetActive(true); },
                       {"A:click"}},
        LateTargetCase{"ButtonMovedInFromAnotherCanvas",
                       [](F& f, host::GameObject&) {
                         host::ui::Canvas& bottom = f.MakeCanvas("Bottom");
                         bottom.sortingOrder = -1;
                         f.MakeButton(bottom.GameObject(), "A", Square({100, 100}, 100));
                       },
                       [](F& f, host::GameObject& top) {
                         for (std::size_t i = 0; i < f.scene.RootCount(); ++i) {
                           // The finished button merely changes its parent. It is found through
                           // the scene's roots, because the case is handed the top canvas alone.
                           if (f.scene.Root(i).Name() == "Bottom") ChildNamed(f.scene.Root(i), "A").SetParent(&top, false);
                         }
                       },
                       {"A:click"}}),
    ui_test::CaseName());

class EventSystemTest : public EventSystemFixture {};

TEST_F(EventSystemTest, QueuedInputIsDeliveredAtTheNextFrameInOrder) {
  Input().QueuePointerDown(0, {10.0f, 20.0f});
  Input().QueuePointerMove(0, {30.0f, 40.0f});
  // Queuing alone delivers nothing; the handlers run inside Tick, in the order of queuing.
  EXPECT_THAT(journal, IsEmpty());
  engine.Tick();
  EXPECT_THAT(journal, ElementsAre("Touch:down@10,20", "Touch:move@30,40"));
}

TEST_F(EventSystemTest, AReleaseGoesToThePressedElementAndClicksOnlyOverTheSameOne) {
  MakeButton(canvas.GameObject(), "A", Square({100, 100}, 100));
  MakeButton(canvas.GameObject(), "B", Square({300, 100}, 100));
  // Clears the journal first and returns a copy of it, so each call reports its own press and
  // release alone.
  const auto pressAndRelease = [&](Vector2 down, Vector2 up) {
    journal.clear();
    Input().QueuePointerDown(0, down);
    Input().QueuePointerUp(0, up);
    engine.Tick();
    return journal;
  };
  // A spans x 100 to 200 and B 300 to 400, so the press and the release each hit a button, but not
  // the same one.
  EXPECT_THAT(pressAndRelease({150, 150}, {350, 150}), IsEmpty()) << "A to B clicks neither";
  EXPECT_THAT(pressAndRelease({150, 150}, {20, 20}), IsEmpty()) << "the touch element took no press";
  // The release follows the press to Touch although the pointer is over A by then; A had no press
  // and does not click.
  EXPECT_THAT(pressAndRelease({20, 20}, {150, 150}), ElementsAre("Touch:down@20,20", "Touch:up@150,150"));
  // Two different points inside A: a click needs the same element, not the same position.
  EXPECT_THAT(pressAndRelease({110, 110}, {190, 190}), ElementsAre("A:click"));
}

// Keeps a copy of every pointer event it receives.
class PointerProbe : public host::Component,
                     public host::ui::IPointerDownHandler,
                     public host::ui::IPointerMoveHandler {
 public:
  void OnPointerDown(const host::ui::PointerEventData& data) override { seen.push_back(data); }
  void OnPointerMove(const host::ui::PointerEventData& data) override { seen.push_back(data); }
  std::vector<host::ui::PointerEventData> seen;
};

TEST_F(EventSystemTest, AMoveGoesToTheElementUnderThePointerWithItsDeltaAndPressPosition) {
  MakeButton(canvas.GameObject(), "A", Square({100, 100}, 100));
  host::GameObject& pad = MakeElement(canvas.GameObject(), "Pad", Square({0, 300}, 100));
  auto& probe = pad.AddComponent<PointerProbe>();
  Input().QueuePointerMove(0, {10.0f, 10.0f});
  // This point is over A, which handles no moves, and the event is not handed on to Touch beneath
  // it.
  Input().QueuePointerMove(0, {150.0f, 150.0f});
  Input().QueuePointerDown(0, {10.0f, 310.0f});
  Input().QueuePointerMove(0, {30.0f, 350.0f});
  engine.Tick();
  EXPECT_THAT(journal, ElementsAre("Touch:move@10,10")) << "the button over the touch element takes no moves";
  // Ends the test on a wrong count, because the second entry is read next.
  ASSERT_EQ(probe.seen.size(), 2u);
  const host::ui::PointerEventData& moved = probe.seen[1];
  EXPECT_EQ(moved.position, (Vector2{30.0f, 350.0f}));
  // Counted from the pointer's previous event, the press at (10, 310): 30 - 10 = 20 and 350 - 310
  // = 40.
  EXPECT_EQ(moved.delta, (Vector2{20.0f, 40.0f}));
  EXPECT_EQ(moved.pressPosition, (Vector2{10.0f, 310.0f}));
  EXPECT_EQ(moved.pointerPress.Get(), &pad);
  EXPECT_EQ(moved.pointerCurrentRaycast.Get(), &pad);
  EXPECT_EQ(moved.eventSystem.Get(), host::ui::EventSystem::Current(engine));
}

struct MultiTouchCase {
  const char* name;
  bool multiTouch;
  std::vector<std::string> expected;
};

class EventSystemMultiTouchTest : public EventSystemFixture, public ::testing::WithParamInterface<MultiTouchCase> {};

// Touches 0 and 1 overlap, and touch 2 begins after both have ended. With multi-touch off, touch 1
// stays ignored up to its release, even though touch 0 is already up by then; touch 2 counts as a
// first touch again.
TEST_P(EventSystemMultiTouchTest, OnlyTheFirstTouchIsReportedWhenMultiTouchIsOff) {
  Input().SetMultiTouchEnabled(GetParam().multiTouch);
  Input().QueuePointerDown(0, {10.0f, 10.0f});
  Input().QueuePointerDown(1, {20.0f, 20.0f});
  Input().QueuePointerMove(1, {25.0f, 25.0f});
  Input().QueuePointerUp(0, {15.0f, 15.0f});
  Input().QueuePointerUp(1, {30.0f, 30.0f});
  Input().QueuePointerDown(2, {40.0f, 40.0f});
  engine.Tick();
  EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EventSystem, EventSystemMultiTouchTest,
    ::testing::Values(MultiTouchCase{"Off", false, {"Touch:down@10,10", "Touch:up@15,15", "Touch:down@40,40"}},
                      MultiTouchCase{"On",
                                     true,
                                     {"Touch:down@10,10", "Touch:down@20,20", "Touch:move@25,25", "Touch:up@15,15",
                                      "Touch:up@30,30", "Touch:down@40,40"}}),
    ui_test::CaseName());

TEST_F(EventSystemTest, OnlyTheCurrentEventSystemDeliversAndTheNextTakesOverWhenItGoes) {
  host::ui::EventSystem* first = host::ui::EventSystem::Current(engine);
  auto& second = scene.CreateGameObject("Second").AddComponent<host::ui::EventSystem>();
  EXPECT_EQ(host::ui::EventSystem::Current(engine), first);

  // Deactivating takes effect at once: Current names the second event system before any frame has
  // run.
  first->GameObject().SetActive(false);
  EXPECT_EQ(host::ui::EventSystem::Current(engine), &second);
  Tap({10.0f, 10.0f});
  EXPECT_THAT(journal, ElementsAre("Touch:down@10,10", "Touch:up@10,10"));

  journal.clear();
  // The first one is still inactive, so nobody is left to take over.
  engine.Destroy(second.GameObject());
  EXPECT_EQ(host::ui::EventSystem::Current(engine), nullptr);
  Tap({10.0f, 10.0f});
  EXPECT_THAT(journal, IsEmpty()) << "without an event system the input is dropped";
  EXPECT_EQ(host::ui::PointerEventData(host::ui::EventSystem::Current(engine)).eventSystem.Get(), nullptr);
}

TEST_F(EventSystemTest, AFreshEventStandsAtTheOriginForTheGivenEventSystem) {
  host::ui::EventSystem* current = host::ui::EventSystem::Current(engine);
  const host::ui::PointerEventData fresh(current);
  EXPECT_EQ(fresh.position, Vector2::Zero());
  EXPECT_EQ(fresh.eventSystem.Get(), current);
  EXPECT_FALSE(fresh.pointerPress.IsPresent());
}

// Throws from its press handler.
class ThrowingHandler : public host::Component, public host::ui::IPointerDownHandler {
 public:
  void OnPointerDown(const host::ui::PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(EventSystemTest, AHandlerErrorIsLoggedAndTheOtherEventsStillArrive) {
  MakeElement(canvas.GameObject(), "Faulty", Square({100, 100}, 100)).AddComponent<ThrowingHandler>();
  // Faulty has taken the pointer, so although its handler throws, neither the press nor the
  // release of this tap reaches Touch.
  Tap({150.0f, 150.0f});
  Tap({10.0f, 10.0f});
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Unhandled error in OnPointerDown of 'Faulty': boom"));
  EXPECT_THAT(journal, ElementsAre("Touch:down@10,10", "Touch:up@10,10"));
}

}  // namespace
