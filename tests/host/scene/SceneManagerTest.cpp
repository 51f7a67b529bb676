/*
 * Checks how the engine's scene manager loads, replaces, unloads and searches scenes. The fixture
 * registers three small scenes by path, one of which throws while it is being built, and tests
 * request loads that are carried out by the next engine tick. The outcome is read back through the
 * active scene, the returned operation, the log and the list of paths that the fixture gathers
 * from the loaded notification. Marker components on the built objects let a search show which
 * objects are present and in what order.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

using ::testing::ElementsAre;

struct Marker : host::Component {};

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() {
    scenes.RegisterScene("levels/One", [](host::Scene& scene) {
      host::GameObject& root = scene.CreateGameObject("One");
      root.AddComponent<Marker>();
      root.CreateChild("One.Child").AddComponent<Marker>();
      // Inactive, so a search finds two markers in this scene, or three when it includes inactive
      // objects.
      host::GameObject& hidden = scene.CreateGameObject("One.Hidden");
      hidden.AddComponent<Marker>();
      hidden.SetActive(false);
    });
    scenes.RegisterScene("levels/Two", [](host::Scene& scene) { scene.CreateGameObject("Two").AddComponent<Marker>(); });
    scenes.RegisterScene("levels/Broken", [](host::Scene& scene) {
      // Made before the throw, so that a failed load has an object it could wrongly leave behind.
      scene.CreateGameObject("Half built").AddComponent<Marker>();
      throw std::runtime_error("bad data");
    });
    scenes.SceneLoaded.Add(this, [this](host::Scene& scene, host::LoadSceneMode) { loaded.push_back(scene.Path()); });
  }

  // A single tick carries out the requested load, whether it succeeds or fails.
  std::shared_ptr<host::AsyncOperation> LoadAndWait(const char* path, host::LoadSceneMode mode = host::LoadSceneMode::Single) {
    auto operation = scenes.LoadSceneAsync(path, mode);
    engine.Tick();
    return operation;
  }

  std::vector<std::string> MarkerNames(bool includeInactive) {
    std::vector<Marker*> found;
    scenes.FindObjectsOfType(found, includeInactive);
    std::vector<std::string> names;
    for (Marker* marker : found) names.push_back(marker->Name());
    return names;
  }

  // The two references below are bound through fixture, so it has to stay declared ahead of them.
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::SceneManager& scenes = engine.Scenes();
  std::vector<std::string> loaded;
};

TEST_F(SceneManagerTest, LoadIsDoneAtTheEndOfTheFrameAndReplacesTheActiveScene) {
  auto first = scenes.LoadSceneAsync("levels/One");
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->IsDone());
  engine.Tick();
  EXPECT_TRUE(first->IsDone());
  EXPECT_EQ(scenes.ActiveScene()->Path(), "levels/One");
  EXPECT_EQ(scenes.ActiveScene()->Name(), "One");
  LoadAndWait("levels/Two");
  EXPECT_EQ(scenes.ActiveScene()->Path(), "levels/Two");
  EXPECT_EQ(scenes.SceneCount(), 1u);
  EXPECT_THAT(loaded, ElementsAre("levels/One", "levels/Two"));
}

TEST_F(SceneManagerTest, UnknownSceneLogsAnErrorAndGivesNoOperation) {
  EXPECT_EQ(scenes.LoadSceneAsync("levels/Missing"), nullptr);
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
}

TEST_F(SceneManagerTest, FailedBuildKeepsTheLoadedScenesAndRaisesNoLoadedNotification) {
  LoadAndWait("levels/One");
  auto failed = LoadAndWait("levels/Broken");
  EXPECT_TRUE(failed->IsDone());
  EXPECT_TRUE(failed->HasFailed());
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Scene 'levels/Broken' failed to load: bad data"));
  EXPECT_EQ(scenes.ActiveScene()->Path(), "levels/One");
  EXPECT_THAT(loaded, ElementsAre("levels/One"));
  // No "Half built" here: the objects of the failed scene must not turn up in a search.
  EXPECT_THAT(MarkerNames(false), ElementsAre("One", "One.Child"));
}

TEST_F(SceneManagerTest, EveryLoadThatCannotBeDoneIsReportedWithItsPathAndWhy) {
  std::vector<std::string> failures;
  scenes.SceneLoadFailed.Add(this, [&failures](const std::string& path, const std::string& reason) {
    failures.push_back(path + ": " + reason);
  });

  scenes.LoadSceneAsync("levels/Missing");
  // Copied before any tick, to show that an unknown path is reported within the call itself, while
  // a failing build is reported only once the load runs.
  const std::vector<std::string> atOnce = failures;
  LoadAndWait("levels/Broken");
  LoadAndWait("levels/One");

  EXPECT_THAT(atOnce, ElementsAre("levels/Missing: there is no scene with this path"));
  EXPECT_THAT(failures, ElementsAre("levels/Missing: there is no scene with this path", "levels/Broken: bad data"));
}

TEST_F(SceneManagerTest, UnloadingTheOnlySceneGivesNoOperation) {
  LoadAndWait("levels/One");
  EXPECT_EQ(scenes.UnloadSceneAsync(*scenes.ActiveScene()), nullptr);
  LoadAndWait("levels/Two", host::LoadSceneMode::Additive);
  EXPECT_EQ(scenes.ActiveScene()->Path(), "levels/One") << "an additive load leaves the active scene";
  // Two scenes are loaded by now, so the active one may go, and the remaining scene becomes
  // active.
  auto unload = scenes.UnloadSceneAsync(*scenes.ActiveScene());
  ASSERT_NE(unload, nullptr);
  engine.Tick();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(scenes.ActiveScene()->Path(), "levels/Two");
}

TEST_F(SceneManagerTest, SearchGoesThroughScenesInLoadOrderDepthFirst) {
  LoadAndWait("levels/One");
  LoadAndWait("levels/Two", host::LoadSceneMode::Additive);
  EXPECT_THAT(MarkerNames(false), ElementsAre("One", "One.Child", "Two"));
  EXPECT_THAT(MarkerNames(true), ElementsAre("One", "One.Child", "One.Hidden", "Two"));
  EXPECT_EQ(scenes.FindObjectOfType<Marker>()->Name(), "One");
}

TEST_F(SceneManagerTest, KeptObjectsSurviveAReplaceAllLoadAndOnlyRootsCanBeKept) {
  LoadAndWait("levels/One");
  host::Scene& one = *scenes.ActiveScene();
  // A child is refused with a warning and stays where it is, so the root below can still be kept
  // with its child.
  scenes.DontDestroyOnLoad(one.Root(0).Child(0));
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Warning), 1);
  host::GameObject& kept = one.Root(0);
  // Can be tested after the load, where a plain reference would dangle if the object had been
  // destroyed.
  const host::Ref<host::GameObject> keptRef(kept);
  scenes.DontDestroyOnLoad(kept);
  LoadAndWait("levels/Two");
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(keptRef->Scene(), scenes.KeptScene());
  // The child came along with its root, and kept objects are searched ahead of the newly loaded
  // scene.
  EXPECT_THAT(MarkerNames(false), ElementsAre("One", "One.Child", "Two"));
}

}  // namespace
