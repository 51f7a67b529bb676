/*
 * Fixes the order in which the engine calls component hooks as scenes load and objects are
 * switched, created, destroyed or kept. Recorders write each hook they receive into a shared
 * journal, and the tests compare that journal with an exact list. Most tests load the same small
 * level, let it settle, clear the journal, act, and run a number of frames. The tests at the end
 * leave the journal aside and check how siblings are reordered under a parent and among a scene's
 * roots.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

using ::testing::ElementsAreArray;
using Journal = std::vector<std::string>;

using test::Trigger;

// A: recorder "a", disabled recorder "a2", trigger; B under A: recorder "b"; C: inactive root, "c".
class LifecycleTest : public ::testing::Test {
 public:
  void SetUp() override {
    // Only registers the builder; the objects come into being when a test loads the scene. The
    // hooks wait until the builder is done, which is why "a2", disabled right after it is added,
    // gets its Create but no Enable.
    engine.Scenes().RegisterScene("scenes/Level", [this](host::Scene& scene) {
      host::GameObject& a = scene.CreateGameObject("A");
      a.AddComponent<test::Recorder>(journal, "a");
      a.AddComponent<test::Recorder>(journal, "a2").SetEnabled(false);
      trigger = &a.AddComponent<Trigger>();
      a.CreateChild("B").AddComponent<test::Recorder>(journal, "b");
      host::GameObject& c = scene.CreateGameObject("C");
      // Switched off before its recorder is added, so "c" gets no hook until a test activates the
      // object.
      c.SetActive(false);
      c.AddComponent<test::Recorder>(journal, "c");
    });
    engine.Scenes().RegisterScene("scenes/Other", [this](host::Scene& scene) {
      // The lists expected after this scene has loaded hold no Update or LateUpdate of "m", as its
      // recorder is built with false.
      scene.CreateGameObject("M").AddComponent<test::Recorder>(journal, "m", false);
    });
  }

  void LoadLevelAndSettle() {
    engine.Scenes().LoadSceneAsync("scenes/Level");
    // The first frame ends with the load and its Create and Enable hooks, the second brings Start
    // and the first updates. Once the journal is cleared, it holds only what the test itself
    // causes.
    engine.RunFrames(2);
    journal.clear();
  }

  host::GameObject& Find(const std::string& name) {
    std::vector<host::Transform*> all;
    // The true includes inactive objects; without them "C" could not be found.
    engine.Scenes().FindObjectsOfType(all, true);
    for (host::Transform* t : all) {
      if (t->GameObject().Name() == name) return t->GameObject();
    }
    // Throwing ends the test with the missing name, as there is no object a reference could be
    // returned to.
    throw std::runtime_error("no object " + name);
  }

  Journal journal;  // outlives the engine, whose shutdown still writes to it
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  // Set by the level's builder, so it is null until that scene has loaded.
  Trigger* trigger = nullptr;
  // Working space for the scenarios that fetch the recorders of an object.
  std::vector<test::Recorder*> recorders;
};

TEST_F(LifecycleTest, SceneLoadCreatesEveryActiveObjectThenStartsBeforeTheFirstFrameStep) {
  engine.Scenes().LoadSceneAsync("scenes/Level");
  EXPECT_TRUE(journal.empty()) << "a load is carried out at the end of a frame";
  engine.Tick();
  // Each component gets Create and Enable together before the next one has its turn, parents
  // before children. The disabled "a2" is created only, and nothing comes from the inactive "C".
  EXPECT_THAT(journal, ElementsAreArray<std::string>({"a:Create", "a:Enable", "a2:Create", "b:Create", "b:Enable"}));
  journal.clear();
  engine.Tick();
  // The hooks run in passes: every Start, then every Update, then every LateUpdate. The disabled
  // "a2" takes part in none of them.
  EXPECT_THAT(journal, ElementsAreArray<std::string>(
                           {"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

// A recorder that says it has no late update.
class EarlyRecorder final : public test::Recorder {
 public:
  using Recorder::Recorder;

 protected:
  bool TakesLateFrameSteps() const override { return false; }
};

TEST_F(LifecycleTest, AComponentWithoutALateUpdateIsLeftOutOfTheLatePassOnly) {
  LoadLevelAndSettle();
  // Added to a running object, so Create and Enable come at once and Start with the next frame.
  Find("A").AddComponent<EarlyRecorder>(journal, "e");
  engine.RunFrames(2);

  // "e" updates after "b" although it sits on the parent, because it was enabled later. The second
  // frame shows that it stays out of the late pass.
  EXPECT_THAT(journal, ElementsAreArray<std::string>({"e:Create", "e:Enable", "e:Start", "a:Update", "b:Update",
                                                      "e:Update", "a:LateUpdate", "b:LateUpdate", "a:Update",
                                                      "b:Update", "e:Update", "a:LateUpdate", "b:LateUpdate"}));
}

// The action runs on the settled level, then the given number of frames. The expected list covers
// all that happens from the action on, so a stray hook fails the test as much as a missing one.
struct Scenario {
  const char* name;
  std::function<void(LifecycleTest&)> act;
  int frames;
  Journal expected;
  friend void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }
};

// Adds the parameter to the existing fixture, so the scenarios share its level while the plain
// tests need no parameter.
class LifecycleScenarioTest : public LifecycleTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(LifecycleScenarioTest, RunsTheHooksInOrder) {
  LoadLevelAndSettle();
  GetParam().act(*this);
  engine.RunFrames(GetParam().frames);
  EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, LifecycleScenarioTest,
    ::testing::Values(
        Scenario{"InactiveObjectActivatedLater",
                 [](LifecycleTest& f) { f.Find("C").SetActive(true); },
                 1,
                 {"c:Create", "c:Enable", "c:Start", "a:Update", "b:Update", "c:Update", "a:LateUpdate",
                  "b:LateUpdate", "c:LateUpdate"}},
        Scenario{"DisabledComponentEnabledLater",
                 [](LifecycleTest& f) {
                   f.Find("A").GetComponents<test::Recorder>(f.recorders);
                   // Recorders come in the order they were added: 0 is "a" and 1 is "a2".
                   f.recorders[1]->SetEnabled(true);
                 },
                 1,
                 // Frame steps run in the order components were enabled.
                 {"a2:Enable", "a2:Start", "a:Update", "b:Update", "a2:Update", "a:LateUpdate", "b:LateUpdate",
                  "a2:LateUpdate"}},
        Scenario{"ParentDeactivatedThenReactivated",
                 [](LifecycleTest& f) {
                   host::GameObject& a = f.Find("A");
                   a.SetActive(false);
                   // The child is off only because of its parent. Its own flag stays set, which is
                   // why it comes back when the parent does.
                   EXPECT_FALSE(f.Find("B").ActiveInHierarchy());
                   EXPECT_TRUE(f.Find("B").ActiveSelf());
                   // No frame is run, so all four hooks must come from the two SetActive calls
                   // themselves. Create does not run again, and the disabled "a2" hears nothing.
                   a.SetActive(true);
                 },
                 0,
                 {"a:Disable", "b:Disable", "a:Enable", "b:Enable"}},
        Scenario{"InstantiatedDuringAFrameStartsNextFrame",
                 [](LifecycleTest& f) {
                   // The trigger sits behind "a" on the same object, so its action falls between
                   // a:Update and b:Update. The new object is created at once but has neither
                   // Start nor updates until the next frame. One n:Create in two frames also means
                   // that the action runs only once.
                   f.trigger->onUpdate = [&f] {
                     f.engine.Scenes().ActiveScene()->CreateGameObject("N").AddComponent<test::Recorder>(f.journal, "n");
                   };
                 },
                 2,
                 {"a:Update", "n:Create", "n:Enable", "b:Update", "a:LateUpdate", "b:LateUpdate", "n:Start",
                  "a:Update", "b:Update", "n:Update", "a:LateUpdate", "b:LateUpdate", "n:LateUpdate"}},
        Scenario{"DestroyedDuringAFrameTearsDownAtItsEnd",
                 [](LifecycleTest& f) {
                   f.trigger->onUpdate = [&f] {
                     // The call only marks the object. From then on "b" gets no Update or
                     // LateUpdate, and its Disable and Destroy follow after the late pass of the
                     // same frame.
                     host::Destroy(f.Find("B"));
                     f.journal.push_back("destroy called");
                   };
                 },
                 2,
                 {"a:Update", "destroy called", "a:LateUpdate", "b:Disable", "b:Destroy", "a:Update",
                  "a:LateUpdate"}},
        Scenario{"DestroyedComponentAloneLeavesItsObject",
                 [](LifecycleTest& f) {
                   f.Find("A").GetComponents<test::Recorder>(f.recorders);
                   // Destroyed before the frame begins, "a" gets no update in it and is taken down
                   // at its end. Its object and the child "B" carry on.
                   host::Destroy(*f.recorders[0]);
                 },
                 1,
                 {"b:Update", "b:LateUpdate", "a:Disable", "a:Destroy"}},
        Scenario{"InactiveObjectDestroyedRunsNoHooks",
                 [](LifecycleTest& f) { host::Destroy(f.Find("C")); },
                 1,
                 {"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
        Scenario{"ReplaceAllLoadKeepsKeptObjects",
                 [](LifecycleTest& f) {
                   // "C" is inactive, so being kept leaves no trace in the journal. For the others
                   // all Disable hooks come before the first Destroy, and both before the new
                   // scene's Create. "a2" was never enabled and so gets Destroy without Disable.
                   f.engine.Scenes().DontDestroyOnLoad(f.Find("C"));
                   f.engine.Scenes().LoadSceneAsync("scenes/Other");
                 },
                 1,
                 {"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "a:Disable", "b:Disable", "a:Destroy",
                  "a2:Destroy", "b:Destroy", "m:Create", "m:Enable"}}),
    [](const ::testing::TestParamInfo<Scenario>& scenario) { return std::string(scenario.param.name); });

TEST_F(LifecycleTest, KeptObjectsLiveOnAfterAReplaceAllLoad) {
  LoadLevelAndSettle();
  host::GameObject& kept = Find("A");
  engine.Scenes().DontDestroyOnLoad(kept);
  // The reference is checked after the load: it still being set shows that the object was not
  // destroyed.
  const host::Ref<host::GameObject> keptRef(kept);
  engine.Scenes().LoadSceneAsync("scenes/Other");
  engine.RunFrames(2);
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(engine.Scenes().ActiveScene()->Path(), "scenes/Other");
  // Kept objects do not make a further scene in the count.
  EXPECT_EQ(engine.Scenes().SceneCount(), 1u);
  journal.clear();
  engine.Tick();
  // Keeping "A" keeps its child "B" too, and neither is created or started a second time.
  EXPECT_THAT(journal, ElementsAreArray<std::string>({"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, HookThatDeactivatesItsOwnObjectStopsTheRestOfTheActivation) {
  struct SelfDeactivator : host::Component {
    void OnCreate() override { GameObject().SetActive(false); }
  };
  host::Scene& scene = engine.Scenes().CreateScene("Test");
  host::GameObject& object = scene.CreateGameObject("Object");
  // Keeps the hooks back until both components are in place. Activating the object then runs them
  // in the order added, with SelfDeactivator first.
  object.SetActive(false);
  object.AddComponent<SelfDeactivator>();
  object.AddComponent<test::Recorder>(journal, "r");
  object.SetActive(true);
  EXPECT_FALSE(object.ActiveSelf());
  // Not even Create reaches the recorder, because the object was already off again when its turn
  // came.
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndOtherComponentsStillRun) {
  struct Thrower : host::Component {
    void OnUpdate() override { throw std::runtime_error("boom"); }
  };
  host::Scene& scene = engine.Scenes().CreateScene("Test");
  scene.CreateGameObject("Bad").AddComponent<Thrower>();
  // Created after the failing object, so its update comes later in the pass and shows that the
  // error did not end the pass.
  scene.CreateGameObject("Good").AddComponent<test::Recorder>(journal, "g");
  engine.RunFrames(2);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Unhandled error in OnUpdate of 'Bad': boom"));
  EXPECT_THAT(journal, ::testing::Contains("g:Update"));
}

}  // namespace

namespace {

// Lists the names in sibling order, which lets a test compare the whole order at once.
std::vector<std::string> ChildNames(const host::GameObject& parent) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
  return names;
}

std::vector<std::string> RootNames(const host::Scene& scene) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) names.push_back(scene.Root(i).Name());
  return names;
}

// Drawing order is sibling order: the last sibling is drawn over the others.
TEST(SiblingOrderTest, TheLastSiblingKeepsTheOthersInTheirOrderAndStaysActive) {
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  engine.Scenes().RegisterScene("scenes/Level", [](host::Scene& scene) {
    host::GameObject& canvas = scene.CreateGameObject("Canvas");
    for (const char* name : {"Game", "Shop", "Win"}) canvas.CreateChild(name);
    scene.CreateGameObject("Camera");
  });
  engine.Scenes().LoadSceneAsync("scenes/Level");
  engine.Tick();
  host::Scene& scene = *engine.Scenes().ActiveScene();
  // The canvas was created first and so is root 0, with the camera after it.
  host::GameObject& canvas = scene.Root(0);

  // Child 1 is "Shop". Moving it shifts "Win" down to index 1 and puts "Shop" at index 2, which
  // the following lines rely on.
  canvas.Child(1).SetAsLastSibling();
  EXPECT_THAT(ChildNames(canvas), ::testing::ElementsAre("Game", "Win", "Shop"));
  EXPECT_TRUE(canvas.Child(2).ActiveInHierarchy());
  canvas.Child(2).SetAsLastSibling();
  EXPECT_THAT(ChildNames(canvas), ::testing::ElementsAre("Game", "Win", "Shop")) << "already last";

  // An object without a parent is moved among the roots of its scene instead.
  canvas.SetAsLastSibling();
  EXPECT_THAT(RootNames(scene), ::testing::ElementsAre("Camera", "Canvas"));
}

}  // namespace
