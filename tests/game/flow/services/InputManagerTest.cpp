/*
 * Checks the hub that turns the events of one touch reader into down, stay and up notifications
 * for the game. Most tests queue pointer input, tick the engine so that the event system hands it
 * to the reader under the pointer, and compare the hub's notifications with the journal. The hub
 * works in two steps: activating its object removes rival event systems, and the following tick
 * makes it listen to its reader. Tests for switching and interrupting show that it hears one
 * reader at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/flow/services/InputManager.h"
#include "game/flow/services/InputTypes.h"
#include "game/flow/services/TouchInput.h"
#include "host/content/SceneFiles.h"
#include "host/ui/UiTestSupport.h"
#include "support/MemoryContentEngine.h"

namespace {

using host::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The start scene's input rig, kept across loads: the main event system, a full-screen touch
// reader and the hub, whose notifications are written to the journal as "down@x,y", "stay@x,y"
// and "up@x,y".
class InputManagerFixture : public ui_test::UiFixture {
 public:
  InputManagerFixture() {
    host::GameObject& hubObject = scene.CreateGameObject("Input");
    // Inactive while the fields are filled in, since the hub uses its event system and its reader
    // as soon as it comes alive.
    hubObject.SetActive(false);
    hub = &hubObject.AddComponent<InputManager>();
    hub->mainEventSystem = mainEvents;
    hub->touchInput = touch;
    Listen(hub->OnPointerDown, "down");
    Listen(hub->OnPointerStay, "stay");
    Listen(hub->OnPointerUp, "up");
    // The reader goes with its canvas. All three objects have to survive a load together, or the
    // hub would lose the things it refers to.
    for (host::GameObject* kept : {&mainEvents.GameObject(), &canvas.GameObject(), &hubObject}) {
      engine.Scenes().DontDestroyOnLoad(*kept);
    }
  }

  // Creates the hub and runs its first activation.
  void StartHub() {
    // Activation alone is not enough: the hub hears its reader only after the tick that follows.
    hub->GameObject().SetActive(true);
    engine.Tick();
  }

  void Press(Vector2 at) {
    // The pointer event waits in a queue until the tick, so each of these helpers takes exactly
    // one frame.
    Input().QueuePointerDown(0, at);
    engine.Tick();
  }
  void Move(Vector2 at) {
    Input().QueuePointerMove(0, at);
    engine.Tick();
  }
  void Release(Vector2 at) {
    Input().QueuePointerUp(0, at);
    engine.Tick();
  }

  // Another reader on an element of its own, driven by direct calls.
  TouchInput& MakeOtherReader() { return MakeElement(canvas.GameObject(), "Other").AddComponent<TouchInput>(); }
  // Calls the reader without the queue, a hit test or a frame. This lets a test press a reader
  // that the pointer would not hit, or press before the next tick.
  void PressDirectly(TouchInput& reader, Vector2 at) {
    host::ui::PointerEventData data(host::ui::EventSystem::Current(engine));
    data.position = at;
    reader.OnPointerDown(data);
  }

  host::ui::EventSystem& mainEvents = scene.CreateGameObject("EventSystem").AddComponent<host::ui::EventSystem>();
  // It covers the whole screen, so each queued position in these tests lands on it.
  TouchInput& touch = MakeElement(canvas.GameObject(), "Touch", ui_test::kFullScreen).AddComponent<TouchInput>();
  InputManager* hub = nullptr;

 private:
  void Listen(host::Event<Vector2>& event, const std::string& what) {
    // The label is copied into the listener because the parameter is gone by the time the event
    // fires. Casting to int cuts off fractions, which keeps the entries short.
    event.Add(&event, [this, what](Vector2 at) {
      journal.push_back(what + "@" + std::to_string(static_cast<int>(at.x)) + "," +
                        std::to_string(static_cast<int>(at.y)));
    });
  }
};

using InputManagerTest = InputManagerFixture;

TEST_F(InputManagerTest, ATapGivesDownOneStayAtTheSamePositionThenUp) {
  StartHub();
  Press({10, 20});
  EXPECT_TRUE(hub->IsPointerDown());
  // Two frames pass between finger down and finger up, but only one stay is reported for an
  // unmoved pointer.
  Release({10, 20});
  EXPECT_THAT(journal, ElementsAre("down@10,20", "stay@10,20", "up@10,20"));
  EXPECT_FALSE(hub->IsPointerDown());
}

TEST_F(InputManagerTest, AMoveWhileThePointerIsUpGivesNothing) {
  StartHub();
  // One move before the press and one after the release; neither may leave an entry in the
  // journal.
  Move({30, 20});
  Press({10, 20});
  Release({10, 20});
  Move({40, 20});
  EXPECT_THAT(journal, ElementsAre("down@10,20", "stay@10,20", "up@10,20"));
}

TEST_F(InputManagerTest, InterruptDuringAPressReleasesAtTheOriginAndSilencesMovesUntilTheNextPress) {
  StartHub();
  Press({10, 20});
  journal.clear();
  hub->Interrupt();
  // The interrupt reports its up at the origin and not at the last known position, 10,20.
  EXPECT_THAT(journal, ElementsAre("up@0,0"));
  EXPECT_FALSE(hub->IsPointerDown());

  journal.clear();
  Move({30, 20});
  EXPECT_THAT(journal, IsEmpty());
  // The real release is still passed on, so listeners can get a second up for one press and must
  // cope with an up that has no down before it.
  Release({30, 20});
  Press({40, 20});
  Move({50, 20});
  EXPECT_THAT(journal, ElementsAre("up@30,20", "down@40,20", "stay@40,20", "stay@50,20"));
}

TEST_F(InputManagerTest, InterruptWithoutAPressStillReleasesAtTheOrigin) {
  StartHub();
  // Listeners are told even when nothing was held, so they can use this up to clear their state
  // without asking first.
  hub->Interrupt();
  EXPECT_THAT(journal, ElementsAre("up@0,0"));
}

TEST_F(InputManagerTest, UntilItsFirstActivationTheHubListensToNothingAndLeavesMultiTouchOn) {
  hub->GameObject().SetActive(true);
  // The reader takes the press, but the hub is not listening yet and therefore answers no.
  PressDirectly(touch, {10, 20});
  EXPECT_FALSE(hub->IsPointerDown());
  hub->Interrupt();
  EXPECT_TRUE(touch.IsPointerDown()) << "the interrupt reached no reader";
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_TRUE(Input().MultiTouchEnabled());

  engine.Tick();
  EXPECT_FALSE(Input().MultiTouchEnabled());
  // No new press was made: the hub asks its reader for the state, so it knows of the press that
  // began before it listened.
  EXPECT_TRUE(hub->IsPointerDown());
}

// What leaves a started hub without a reader while the finger is down.
struct DeafCase {
  const char* name;
  // Takes the fixture itself, so that a case can reach the hub, the reader and the engine.
  std::function<void(InputManagerFixture&)> deafen;
};

class InputManagerDeafTest : public InputManagerFixture, public ::testing::WithParamInterface<DeafCase> {};

TEST_P(InputManagerDeafTest, WithoutAReaderTheHubIsDeafAndItsQueriesAnswerNo) {
  StartHub();
  Press({10, 20});
  // Cleared before the reader is lost, so the empty journal at the end also shows that losing it
  // mid-press sends no up.
  journal.clear();
  GetParam().deafen(*this);
  EXPECT_FALSE(hub->IsPointerDown());
  hub->Interrupt();
  Move({30, 20});
  Release({30, 20});
  Press({40, 20});
  EXPECT_THAT(journal, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(InputManager, InputManagerDeafTest,
                         ::testing::Values(DeafCase{"SwitchedToNone",
                                                    [](InputManagerFixture& f) { f.hub->SwitchToSystem(nullptr); }},
                                           DeafCase{"ReaderDestroyed",
                                                    [](InputManagerFixture& f) {
                                                      f.engine.Destroy(f.touch.GameObject());
                                                      // The destruction needs this tick to be complete
                                                      // before the hub is questioned.
                                                      f.engine.Tick();
                                                    }}),
                         ui_test::CaseName());

TEST_F(InputManagerTest, SwitchingReadersForwardsOnlyTheCurrentOneOnce) {
  StartHub();
  TouchInput& other = MakeOtherReader();
  hub->SwitchToSystem(&other);
  // The queued press lands on the full-screen reader, which the hub has just stopped hearing.
  Press({10, 20});
  EXPECT_THAT(journal, IsEmpty()) << "the touch reader is no longer heard";
  EXPECT_FALSE(hub->IsPointerDown());
  PressDirectly(other, {70, 80});
  EXPECT_TRUE(hub->IsPointerDown());
  hub->Interrupt();
  // The interrupt goes to the current reader alone. The first one, pressed before, stays down.
  EXPECT_FALSE(other.IsPointerDown());
  EXPECT_TRUE(touch.IsPointerDown());

  journal.clear();
  hub->SwitchToSystem(&touch);
  // Switching to the same reader twice must not subscribe twice, or the single release below would
  // be journaled as two ups.
  hub->SwitchToSystem(&touch);
  Release({10, 20});
  EXPECT_THAT(journal, ElementsAre("up@10,20"));
}

TEST_F(InputManagerTest, OnCreationOtherActiveEventSystemsAreDestroyedWithTheirObjects) {
  host::GameObject& stray = scene.CreateGameObject("Stray");
  stray.AddComponent<host::ui::EventSystem>();
  host::GameObject& dormant = scene.CreateGameObject("Dormant");
  // Switched off before the component is added, so this event system is at no time an active one.
  dormant.SetActive(false);
  dormant.AddComponent<host::ui::EventSystem>();

  hub->GameObject().SetActive(true);
  // Checked without a tick: the search and the removal happen during the activation.
  EXPECT_TRUE(stray.IsDestroyed());
  EXPECT_FALSE(dormant.IsDestroyed()) << "only active ones are searched";
  EXPECT_FALSE(mainEvents.IsDestroyed());
}

TEST_F(InputManagerTest, ALevelSceneWithItsOwnEventSystemLeavesOnlyTheMainOneAndInputStillWorks) {
  engine.Scenes().RegisterScene("scenes/Level", [](host::Scene& level) {
    level.CreateGameObject("LevelEventSystem").AddComponent<host::ui::EventSystem>();
    level.CreateGameObject("Ground");
  });
  StartHub();
  // Loaded twice because the hub lives on and is not created again; it has to clear away rivals
  // after every load.
  for (int load = 0; load < 2; ++load) {
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();
    std::vector<host::ui::EventSystem*> alive;
    engine.Scenes().FindObjectsOfType(alive);
    EXPECT_THAT(alive, ElementsAre(&mainEvents)) << "after load " << load;
    EXPECT_EQ(host::ui::EventSystem::Current(engine), &mainEvents);
  }
  Press({10, 20});
  Release({10, 20});
  EXPECT_THAT(journal, ElementsAre("down@10,20", "stay@10,20", "up@10,20"));
}

TEST(InputManagerContentTest, AStartSceneFileWiresTheHubToItsEventSystemAndReader) {
  test::MemoryContentEngine content;
  // The loader can only build the types named in the file if they are registered before the scene
  // is loaded.
  RegisterInputTypes(content.Types());
  content.AddFile("scenes/Start", R"({"scene": [
    {"name": "EventSystem", "components": [{"$type": "host::ui::EventSystem", "$id": "events"}]},
    {"name": "Touch", "components": [{"$type": "TouchInput", "$id": "touch"}]},
    {"name": "Input", "components": [
      {"$type": "InputManager", "mainEventSystem": {"$ref": "events"}, "touchInput": {"$ref": "touch"}}]}]})");
  host::content::RegisterSceneFiles(content.engine);
  content.engine.Scenes().LoadSceneAsync("scenes/Start");
  // One tick carries out the load, the next gives the hub its first activation.
  content.engine.Tick();
  content.engine.Tick();

  auto* hub = content.engine.Scenes().FindObjectOfType<InputManager>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->mainEventSystem.Get(), content.engine.Scenes().FindObjectOfType<host::ui::EventSystem>());
  TouchInput* touch = content.engine.Scenes().FindObjectOfType<TouchInput>();
  EXPECT_EQ(hub->touchInput.Get(), touch);
  std::vector<Vector2> ups;
  hub->OnPointerUp.Add(&ups, [&](Vector2 at) { ups.push_back(at); });
  // Interrupting the reader directly, with no press, must come out of the hub as an up at the
  // origin. This proves that the reference in the file led to a subscription.
  touch->Interrupt();
  EXPECT_THAT(ups, ElementsAre(Vector2::Zero()));
}

}  // namespace
