/*
 * Checks how the objects of a scene are wired together: what the two installers bind in the
 * scene's container, which objects outlive a scene change, and which camera is published as the
 * main one. Scenes are JSON texts added to the fixture under a path and then loaded; the results
 * are read from the container, from the components found by object name, or from the journal the
 * probes write. Game types are registered in the fixture's constructor, before a scene file naming
 * them is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/GameTypes.h"
#include "game/flow/FinderInstaller.h"
#include "game/flow/services/CameraController.h"
#include "host/content/ContentTestSupport.h"

namespace {

using ::testing::ElementsAre;

// Gives the JSON of a probe that writes its label and the hook called to the journal, such as
// "early:Inject".
std::string Probe(const std::string& label) { return R"({"$type": "test::HookProbe", "label": ")" + label + R"("})"; }

// A fresh engine with the game's and the tests' types, and scene files in memory.
class SceneWiringTest : public ::testing::Test {
 protected:
  SceneWiringTest() { RegisterGameTypes(fixture.Types()); }

  // Throws when no scene with that path is loaded, so that a wrong path ends the test with its
  // name instead of a null dereference.
  host::DiContainer& SceneContainer(const std::string& path) {
    host::Scene* scene = fixture.engine.Scenes().FindSceneByPath(path);
    if (scene == nullptr) throw std::runtime_error("no scene " + path);
    return *fixture.engine.Service<host::ProjectContext>().SceneContainer(*scene);
  }
  // The object has to exist, as the result of Find is used unchecked; a component it lacks is for
  // the caller to notice.
  template <class T>
  T* On(const std::string& object) {
    return fixture.Find(object)->GetComponent<T>();
  }

  test::ContentEngine fixture;
};

TEST_F(SceneWiringTest, BatchInstallerBindsEachListedComponentAsItsConcreteClassAndInjectsItFirst) {
  // The insert(1, ...) puts an "$id" just behind the probe's opening brace, so that the installer
  // can refer to it. The probe "early" comes first in the scene and is not listed, which sets the
  // scene's order against the installer's.
  fixture.AddFile("scenes/Level", R"({"scene": [
    {"name": "Early", "components": [)" +
                                      Probe("early") + R"(]},
    {"name": "Services", "components": [
      {"$type": "test::Chaser", "$id": "chaser"}, {"$type": "test::Service", "$id": "service"},)" +
                                      Probe("listed").insert(1, R"("$id": "listed", )") + R"(,
      {"$type": "BatchInstaller", "toBeInstalled": [{"$ref": "chaser"}, {"$ref": "service"}, {"$ref": "listed"}]}]}]})");

  fixture.LoadScene("scenes/Level");

  host::DiContainer& container = SceneContainer("scenes/Level");
  EXPECT_EQ(container.TryResolve<test::Chaser>(), On<test::Chaser>("Services"));
  EXPECT_EQ(container.TryResolve<test::Mover>(), nullptr) << "bound as its concrete class only";
  EXPECT_EQ(container.TryResolve<test::Service>(), On<test::Service>("Services"));
  // The listed probe is injected ahead of "early", although it stands later in the scene. Creation
  // still follows the scene's order.
  EXPECT_THAT(fixture.Journal(), ElementsAre("listed:Inject", "early:Inject", "early:Create", "listed:Create"));
  EXPECT_EQ(On<test::HookProbe>("Early")->service.Get(), On<test::Service>("Services"));
}

TEST_F(SceneWiringTest, FinderInstallerBindsTheFirstInstanceInAnyLoadedSceneAndSkipsTheRestSilently) {
  fixture.AddFile("scenes/Start", R"({"scene": [
    {"name": "Keeper", "components": [{"$type": "KeepAcrossLoads"}, {"$type": "test::Service"}]}]})");
  // The names cover a kept instance, an inactive one, a base type, and names that bind nothing: an
  // unregistered type, a type without an instance and a name lacking its namespace.
  fixture.AddFile("scenes/Level", R"({"scene": [
    {"name": "Dormant", "active": false, "components": [{"$type": "test::Chaser"}]},
    {"name": "Wiring", "components": [{"$type": "FinderInstaller", "classNames":
      ["test::Service", "test::Chaser", "test::Mover", "test::Nope", "test::Item", "host::Camera", "Chaser"]}]}]})");
  fixture.LoadScene("scenes/Start");
  // Leaves only what the second load logs, which has to be nothing even though some names cannot
  // be bound.
  fixture.log.Clear();

  fixture.engine.Scenes().LoadSceneAsync("scenes/Level");
  fixture.engine.Tick();

  host::DiContainer& container = SceneContainer("scenes/Level");
  EXPECT_EQ(container.TryResolve<test::Service>(), On<test::Service>("Keeper")) << "on an object kept across loads";
  EXPECT_EQ(container.TryResolve<test::Chaser>(), On<test::Chaser>("Dormant")) << "on an inactive object";
  // One Chaser serves two names: it is bound as itself and again as test::Mover, where the batch
  // installer binds the concrete class alone.
  EXPECT_EQ(container.TryResolve<test::Mover>(), On<test::Chaser>("Dormant")) << "bound as the named type";
  EXPECT_EQ(container.TryResolve<host::Camera>(), nullptr);
  EXPECT_THAT(fixture.log.Entries(), ::testing::IsEmpty());
  EXPECT_EQ(On<FinderInstaller>("Wiring")->TypeByName("test::Chaser"), fixture.Types().Find<test::Chaser>());
  EXPECT_EQ(On<FinderInstaller>("Wiring")->TypeByName("Chaser"), nullptr) << "only the full name";
}

TEST_F(SceneWiringTest, KeepAcrossLoadsKeepsItsObjectOnlyWhenAsked) {
  // "Left" has the component with its switch off and "Plain" lacks it; both must go with their
  // scene.
  fixture.AddFile("scenes/Start", R"({"scene": [
    {"name": "Kept", "components": [{"$type": "KeepAcrossLoads"}, )" +
                                      Probe("kept") + R"(]},
    {"name": "Left", "components": [{"$type": "KeepAcrossLoads", "_keepAcrossLoads": false}, )" +
                                      Probe("left") + R"(]},
    {"name": "Plain", "components": [)" +
                                      Probe("plain") + R"(]}]})");
  fixture.AddFile("scenes/Level", R"({"scene": []})");
  fixture.LoadScene("scenes/Start");

  EXPECT_THAT(fixture.Journal(),
              ElementsAre("kept:Inject", "left:Inject", "plain:Inject", "kept:Create", "left:Create", "plain:Create"));
  fixture.engine.Scenes().LoadSceneAsync("scenes/Level");
  fixture.engine.Tick();

  ASSERT_NE(fixture.Find("Kept"), nullptr);
  // Being found is not enough: the object has moved to the engine's scene for kept objects, which
  // a load does not replace.
  EXPECT_EQ(fixture.Find("Kept")->Scene(), fixture.engine.Scenes().KeptScene());
  EXPECT_EQ(fixture.Find("Left"), nullptr);
  EXPECT_EQ(fixture.Find("Plain"), nullptr);
}

// Cameras in scene order: untagged, main on an inactive object, main but disabled, then two mains.
constexpr const char* kCameraScene = R"({"scene": [
  {"name": "Side", "components": [{"$type": "host::Camera"}]},
  {"name": "Stored", "tag": "MainCamera", "active": false, "components": [{"$type": "host::Camera"}]},
  {"name": "Off", "tag": "MainCamera", "components": [{"$type": "host::Camera", "$enabled": false}]},
  {"name": "Main", "tag": "MainCamera", "components": [{"$type": "host::Camera"}]},
  {"name": "Spare", "tag": "MainCamera", "components": [{"$type": "host::Camera"}]},
  {"name": "Controller", "components": [{"$type": "CameraController"}]}]})";

TEST_F(SceneWiringTest, CameraControllerPublishesTheFirstEnabledMainCameraOnCreation) {
  // The main camera is held statically, so one left over from an earlier test would show up here.
  EXPECT_FALSE(CameraController::MainCamera()) << "a fresh engine has no main camera";
  fixture.AddFile("scenes/Level", kCameraScene);
  fixture.LoadScene("scenes/Level");

  // "Side" lacks the tag, "Stored" is inactive and "Off" is disabled, so "Main" is the first that
  // qualifies.
  EXPECT_EQ(CameraController::MainCamera().Get(), On<host::Camera>("Main"));
}

TEST_F(SceneWiringTest, CameraControllerKeepsItsCameraUnlessForced) {
  fixture.AddFile("scenes/Level", kCameraScene);
  fixture.LoadScene("scenes/Level");
  auto& controller = *On<CameraController>("Controller");
  // With "Main" disabled a new search would end at "Spare", which tells a kept camera from one
  // searched for again.
  On<host::Camera>("Main")->SetEnabled(false);

  controller.UpdateCameras(false);
  EXPECT_EQ(CameraController::MainCamera().Get(), On<host::Camera>("Main"));
  // Clears only the published camera; the controller still remembers its own and publishes that
  // one, disabled as it is.
  CameraController::SetMainCamera(nullptr);
  controller.UpdateCameras(false);
  EXPECT_EQ(CameraController::MainCamera().Get(), On<host::Camera>("Main")) << "set again from its own camera";
  // Forcing drops the remembered camera and searches anew, which passes over the disabled "Main".
  controller.UpdateCameras(true);
  EXPECT_EQ(CameraController::MainCamera().Get(), On<host::Camera>("Spare"));
}

TEST_F(SceneWiringTest, MainCameraReadsMissingOnceItsSceneIsGone) {
  fixture.AddFile("scenes/Level", kCameraScene);
  fixture.AddFile("scenes/Empty", R"({"scene": []})");
  fixture.LoadScene("scenes/Level");
  ASSERT_TRUE(CameraController::MainCamera());

  fixture.engine.Scenes().LoadSceneAsync("scenes/Empty");
  fixture.engine.Tick();

  // Nobody cleared the published reference: it reads as missing because its camera was destroyed
  // with the scene.
  EXPECT_FALSE(CameraController::MainCamera());
}

}  // namespace
