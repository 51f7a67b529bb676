/*
 * Checks that time stands still while at least one live blocker is registered and returns to the
 * expected scale when the last one goes. TimeBlocker components register and unregister themselves
 * with a controller they get by injection, while plain Marker components are registered by hand to
 * test the list alone. The controller recounts its list only when the list is changed, so several
 * tests deactivate or destroy an entry first and then look at the next change. The last tests
 * build the same pair from a scene file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/flow/services/TimeBlocker.h"
#include "game/flow/services/TimeController.h"
#include "host/content/SceneFiles.h"
#include "host/tween/TweenManager.h"
#include "support/GameEngine.h"

namespace {

using ::testing::HasSubstr;

// A component with no behaviour: any component can be registered as a blocker.
class Marker : public host::Component {
 protected:
  // It has no code that unregisters it either, so its entry stays in the list until the controller
  // drops it.
  bool TakesFrameSteps() const override { return false; }
};

// Moves by scaled frame time every frame.
class Walker : public host::Component {
 public:
  float distance = 0.0f;

 protected:
  // The distance equals the scaled seconds that have passed, which makes it a clock that stops
  // with the time scale.
  void OnUpdate() override { distance += Engine().Time().DeltaTime(); }
};

// A level with the time controller bound in the application-wide container.
class TimeControllerTest : public ::testing::Test {
 protected:
  // Bound before any blocker is made, because injection can only hand out what the container
  // already holds.
  TimeControllerTest() { game.AppContainer().BindInstance(controller); }

  // A blocker injected before its first activation, as a scene's container does.
  TimeBlocker& MakeBlocker(const std::string& name, host::GameObject* parent = nullptr) {
    host::GameObject& object = parent != nullptr ? parent->CreateChild(name) : scene.CreateGameObject(name);
    // Kept inactive until it is injected. An active object would be enabled as soon as the
    // component is added, with no controller to register with.
    object.SetActive(false);
    TimeBlocker& blocker = object.AddComponent<TimeBlocker>();
    game.AppContainer().InjectGameObject(object);
    object.SetActive(true);
    return blocker;
  }
  Marker& MakeMarker(const std::string& name) { return scene.CreateGameObject(name).AddComponent<Marker>(); }
  float Scale() { return engine.Time().TimeScale(); }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  host::Scene& scene = engine.Scenes().CreateScene("Level");
  // Created through the scene, which comes from the engine above, so these members have to stay in
  // this order.
  TimeController& controller = scene.CreateGameObject("Time").AddComponent<TimeController>();
};

TEST_F(TimeControllerTest, TwoBlockersKeepTimeStoppedUntilTheLastIsDisabled) {
  TimeBlocker& first = MakeBlocker("First");
  // No tick is needed: the scale changes during the activation itself.
  EXPECT_EQ(Scale(), 0.0f);
  TimeBlocker& second = MakeBlocker("Second");
  first.SetEnabled(false);
  EXPECT_EQ(Scale(), 0.0f);
  second.SetEnabled(false);
  EXPECT_EQ(Scale(), 1.0f);
}

// The ways a blocker goes away; each unregisters it.
struct GoneCase {
  const char* name;
  std::function<void(TimeBlocker&, host::Engine&)> remove;
};

class TimeBlockerGoneTest : public TimeControllerTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(TimeBlockerGoneTest, TimeRunsAgainOnceTheBlockerIsGone) {
  host::GameObject& parent = scene.CreateGameObject("Window");
  // Placed under a parent so that one of the cases can deactivate the parent and leave the
  // blocker's own object alone.
  TimeBlocker& blocker = MakeBlocker("Blocker", &parent);
  engine.Tick();
  EXPECT_EQ(Scale(), 0.0f);
  GetParam().remove(blocker, engine);
  // Gives the two destroying cases a frame to take effect; the others go through the same steps.
  engine.Tick();
  EXPECT_EQ(Scale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TimeBlockerGoneTest,
    ::testing::Values(GoneCase{"Disabled", [](TimeBlocker& b, host::Engine&) { b.SetEnabled(false); }},
                      GoneCase{"Deactivated", [](TimeBlocker& b, host::Engine&) { b.GameObject().SetActive(false); }},
                      GoneCase{"ParentDeactivated",
                               [](TimeBlocker& b, host::Engine&) { b.GameObject().Parent()->SetActive(false); }},
                      GoneCase{"Destroyed", [](TimeBlocker& b, host::Engine& e) { e.Destroy(b.GameObject()); }},
                      GoneCase{"ComponentDestroyed", [](TimeBlocker& b, host::Engine& e) { e.Destroy(b); }}),
    [](const ::testing::TestParamInfo<GoneCase>& param) { return std::string(param.param.name); });

TEST_F(TimeControllerTest, ABlockerAddedTwiceAndRemovedOnceStillBlocks) {
  Marker& marker = MakeMarker("Marker");
  controller.AddTimeBlocker(marker);
  // Each add makes an entry of its own, so the count goes 1, 2, then 1 after the first removal,
  // and time runs only at 0.
  controller.AddTimeBlocker(marker);
  controller.RemoveTimeBlocker(marker);
  EXPECT_EQ(Scale(), 0.0f);
  controller.RemoveTimeBlocker(marker);
  EXPECT_EQ(Scale(), 1.0f);
}

// Changes of the list that leave no live blocker behind.
struct ChangeCase {
  const char* name;
  std::function<void(TimeController&, Marker& inactive)> change;
};

class StaleBlockerTest : public TimeControllerTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StaleBlockerTest, ADeactivatedBlockerKeepsTimeStoppedUntilTheNextChangePurgesIt) {
  Marker& stale = MakeMarker("Stale");
  Marker& inactive = MakeMarker("Inactive");
  inactive.GameObject().SetActive(false);
  controller.AddTimeBlocker(stale);
  // The marker does not unregister, and three frames pass without a change to the list, so time
  // stays stopped.
  stale.GameObject().SetActive(false);
  engine.RunFrames(3);
  EXPECT_EQ(Scale(), 0.0f);

  GetParam().change(controller, inactive);
  // Adding the inactive marker leaves time running too: only live, active components count as
  // blockers.
  EXPECT_EQ(Scale(), 1.0f);
}

// In the first three cases the change itself removes no live entry, so it is the recount that
// drops the stale one. Clearing empties the list outright.
INSTANTIATE_TEST_SUITE_P(
    Changes, StaleBlockerTest,
    ::testing::Values(
        ChangeCase{"AddingAnInactiveComponent", [](TimeController& c, Marker& m) { c.AddTimeBlocker(m); }},
        ChangeCase{"RemovingAnAbsentComponent", [](TimeController& c, Marker& m) { c.RemoveTimeBlocker(m); }},
        ChangeCase{"RemovingByAClauseThatHoldsForNone",
                   [](TimeController& c, Marker&) { c.RemoveAllTimeBlockers([](host::Component&) { return false; }); }},
        ChangeCase{"Clearing", [](TimeController& c, Marker&) { c.ClearTimeBlockers(); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& param) { return std::string(param.param.name); });

TEST_F(TimeControllerTest, ADestroyedEntryIsDroppedWithoutReachingTheClause) {
  Marker& gone = MakeMarker("Gone");
  Marker& kept = MakeMarker("Kept");
  controller.AddTimeBlocker(gone);
  controller.AddTimeBlocker(kept);
  engine.Destroy(gone.GameObject());
  // After this tick the marker is really gone, though its entry is still in the list.
  engine.Tick();
  int asked = 0;
  controller.RemoveAllTimeBlockers([&](host::Component& blocker) {
    ++asked;
    return blocker.Name() == "Gone";
  });
  // Two entries, one question: the destroyed one is dropped before the clause is asked, so a
  // clause may use its component without checking it. The clause is false for the one left, which
  // goes on blocking.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Scale(), 0.0f);
  controller.RemoveAllTimeBlockers([](host::Component& blocker) { return blocker.Name() == "Kept"; });
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TimeControllerTest, ClearingRestoresTimeAtOnceAndAnEnabledBlockerBlocksAgainOnlyWhenEnabledAnew) {
  TimeBlocker& blocker = MakeBlocker("Blocker");
  // Empties the list but does not disable the blocker, which therefore stays enabled without
  // blocking.
  controller.ClearTimeBlockers();
  EXPECT_EQ(Scale(), 1.0f);
  // The blocker removes an entry that is no longer there; this must do no harm and leave the scale
  // at 1.
  blocker.SetEnabled(false);
  EXPECT_EQ(Scale(), 1.0f);
  blocker.SetEnabled(true);
  EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(TimeControllerTest, EveryRecountOverwritesAScaleSetElsewhere) {
  engine.Time().SetTimeScale(3.0f);
  controller.RecountTimeBlockers();
  // With no blockers the controller sets its expected scale, which is 1 by default. Other code
  // that changes the time scale loses its value at the next recount.
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TimeControllerTest, WhileBlockedScaledTimeStandsStillAndUnscaledTimeRuns) {
  Walker& walker = scene.CreateGameObject("Walker").AddComponent<Walker>();
  float scaled = 0.0f;
  float unscaled = 0.0f;
  auto& tweens = engine.Service<host::tween::TweenManager>();
  // Both tweens run from 0 to 1 in one second without easing, so each value equals the seconds its
  // own clock has counted.
  tweens.To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(host::tween::Ease::Linear);
  tweens.To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
      .SetEase(host::tween::Ease::Linear)
      .SetUnscaled();
  bool called = false;
  // Due at 0.25 s. The two frames of 0.1 s before the stop bring it to 0.2 s, so it is still
  // waiting when time stands still.
  walker.Invoke([&] { called = true; }, 0.25f);
  engine.RunFrames(2);

  TimeBlocker& blocker = MakeBlocker("Pause");
  engine.RunFrames(5);
  // Scaled time stays at 0.2 through the five blocked frames, while unscaled time goes on to 0.2 +
  // 0.5 = 0.7.
  EXPECT_FLOAT_EQ(walker.distance, 0.2f);
  EXPECT_FLOAT_EQ(scaled, 0.2f);
  EXPECT_FLOAT_EQ(unscaled, 0.7f);
  EXPECT_FALSE(called);

  blocker.GameObject().SetActive(false);
  engine.Tick();
  EXPECT_FLOAT_EQ(walker.distance, 0.3f);
  EXPECT_FLOAT_EQ(scaled, 0.3f);
  // One more frame takes scaled time to 0.3 s, past the 0.25 s, so the delayed call was held back
  // and not lost.
  EXPECT_TRUE(called);
}

TEST_F(TimeControllerTest, ABlockerWithoutAControllerReportsThatItCannotStopTime) {
  host::GameObject& object = scene.CreateGameObject("Orphan");
  // Added to an active object with no injection, so the blocker is enabled while it has no
  // controller.
  object.AddComponent<TimeBlocker>();
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_TRUE(
      game.log.Contains(host::LogLevel::Error, "Time blocker 'Orphan' has no time controller: time is not stopped."));
  game.log.Clear();
  // The log is emptied first, so this shows that going away without a controller is not reported
  // again.
  object.SetActive(false);
  EXPECT_TRUE(game.log.Entries().empty());
}

// The controller and a blocker wired from a scene file.
class TimeControlSceneTest : public ::testing::Test {
 protected:
  // The scale is put into the JSON as text, so a case passes it just as a file would spell it. The
  // installer entry refers to the controller, which is how the blocker in the same scene comes to
  // receive it.
  void Load(const std::string& expectedTimeScale) {
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Time", "components": [
        {"$type": "TimeController", "$id": "time", "expectedTimeScale": )" +
                                     expectedTimeScale + R"(}]},
      {"name": "Pause", "components": [{"$type": "TimeBlocker"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [{"$ref": "time"}]}]}]})");
    host::content::RegisterSceneFiles(game.engine);
    game.engine.Scenes().LoadSceneAsync("scenes/Level");
    game.engine.Tick();
  }

  test::GameEngine game;
};

TEST_F(TimeControlSceneTest, TheBlockerOfTheSceneStopsTimeAndItsDeactivationRestoresTheExpectedScale) {
  Load("0.5");
  EXPECT_EQ(game.engine.Time().TimeScale(), 0.0f);
  game.engine.Scenes().FindObjectOfType<TimeBlocker>()->GameObject().SetActive(false);
  // Returns to the 0.5 from the file and not to 1, and does so without a tick.
  EXPECT_EQ(game.engine.Time().TimeScale(), 0.5f);
}

TEST_F(TimeControlSceneTest, ANegativeExpectedScaleIsRefusedWhenTheSceneLoads) {
  Load("-1");
  // A refused value keeps the whole component out of the scene; it is not clamped to 0 or replaced
  // by the default.
  EXPECT_EQ(game.engine.Scenes().FindObjectOfType<TimeController>(), nullptr);
  ASSERT_FALSE(game.log.Entries().empty());
  EXPECT_THAT(game.log.Entries().back().text, HasSubstr("-1 is below the minimum 0"));
}

}  // namespace
