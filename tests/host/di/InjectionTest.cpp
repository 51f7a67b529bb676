/*
 * Checks how containers resolve bindings and how objects from scenes and templates are injected.
 * The injection tests write small JSON files into the fixture, load them and read the journal,
 * where probes note their Inject and Create calls in order. A scene has its own container whose
 * parent is the application container, so a lookup that fails in the scene goes on to the
 * application's bindings. The DiContainer tests leave content files out and use a bare parent and
 * child pair.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/content/ContentTestSupport.h"
#include "host/di/DiContainer.h"

namespace {

using test::HookProbe;
using ::testing::ElementsAre;

// Builds one component entry, so Probe("a") gives {"$type": "test::HookProbe", "label": "a"}. The
// label goes in unescaped and must not hold quotes or backslashes.
std::string Probe(const std::string& label) { return R"({"$type": "test::HookProbe", "label": ")" + label + R"("})"; }

class InjectionTest : public ::testing::Test {
 protected:
  // The object must exist and carry a probe, as neither lookup is checked for null.
  HookProbe& ProbeOn(const std::string& object) { return *fixture.Find(object)->GetComponent<HookProbe>(); }

  test::ContentEngine fixture;
};

TEST_F(InjectionTest, SceneRunsItsInstallersThenInjectsEveryComponentBeforeAnyIsCreated) {
  fixture.AddFile("scenes/Level", R"({"scene": [
    {"name": "A", "components": [)" + Probe("a") +
                                      R"(], "children": [{"name": "C", "components": [)" + Probe("c") + R"(]}]},
    {"name": "Hidden", "active": false, "components": [)" +
                                      Probe("hidden") + R"(]},
    {"name": "Services", "components": [{"$type": "test::Service"}, {"$type": "test::ServiceInstaller"}]}]})");

  fixture.LoadScene("scenes/Level");

  // Services comes last in the file, yet its installer has run before the first Inject. Parents
  // come before their children, and the inactive object is injected but gets no Create.
  EXPECT_THAT(fixture.Journal(), ElementsAre("a:Inject", "c:Inject", "hidden:Inject", "a:Create", "c:Create"));
  host::Scene& scene = *fixture.engine.Scenes().FindSceneByPath("scenes/Level");
  host::DiContainer* sceneContainer = fixture.engine.Service<host::ProjectContext>().SceneContainer(scene);
  // A fatal check, because the next line reads through the pointer.
  ASSERT_NE(sceneContainer, nullptr);
  EXPECT_EQ(sceneContainer->Parent(), &fixture.AppContainer());
  auto* service = fixture.Find("Services")->GetComponent<test::Service>();
  for (const char* name : {"A", "C", "Hidden"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ProbeOn(name).container, sceneContainer);
    EXPECT_EQ(ProbeOn(name).service.Get(), service) << "the installer ran before the injection";
    EXPECT_EQ(ProbeOn(name).injections, 1);
  }
}

// Both installers bind test::Service into the same scene container. The second one fails and is
// logged by its object's name, while the first binding stays and the probe on A receives it.
TEST_F(InjectionTest, FailingInstallerIsLoggedAndTheSceneIsStillInjected) {
  fixture.AddFile("scenes/Level", R"({"scene": [
    {"name": "First", "components": [{"$type": "test::Service"}, {"$type": "test::ServiceInstaller"}]},
    {"name": "Second", "components": [{"$type": "test::Service"}, {"$type": "test::ServiceInstaller"}]},
    {"name": "A", "components": [)" + Probe("a") +
                                      "]}]}");

  fixture.LoadScene("scenes/Level");

  EXPECT_TRUE(fixture.log.Contains(
      host::LogLevel::Error, "The installer on 'Second' failed: 'test::Service' is bound twice in one container."));
  EXPECT_EQ(ProbeOn("A").service.Get(), fixture.Find("First")->GetComponent<test::Service>());
  EXPECT_THAT(fixture.Journal(), ElementsAre("a:Inject", "a:Create"));
}

TEST_F(InjectionTest, ProjectObjectsBindIntoTheApplicationContainerAndOutliveEveryLoad) {
  fixture.AddFile("templates/Project", R"({"template": {"name": "Project", "components": [
    {"$type": "test::Service"}, {"$type": "test::ServiceInstaller"}, )" + Probe("project") + "]}}");
  fixture.AddFile("scenes/Level", R"({"scene": [{"name": "A", "components": [)" + Probe("a") + "]}]}");
  auto& context = fixture.engine.Service<host::ProjectContext>();

  // Runs before any level is loaded, so the binding is already in the application container when
  // the scenes look for it.
  host::GameObject& project = context.InstallProjectObjects(fixture.Assets().Load<host::Template>("templates/Project"));

  auto* service = project.GetComponent<test::Service>();
  EXPECT_EQ(fixture.AppContainer().TryResolve<test::Service>(), service);
  EXPECT_EQ(project.GetComponent<HookProbe>()->service.Get(), service);
  // The kept scene is not replaced by a load, which is why the same project object is found again
  // after two of them.
  EXPECT_EQ(project.Scene(), fixture.engine.Scenes().KeptScene());
  fixture.LoadScene("scenes/Level");
  fixture.LoadScene("scenes/Level");
  EXPECT_EQ(ProbeOn("A").service.Get(), service) << "a level reaches the application-wide binding";
  EXPECT_EQ(fixture.Find("Project(Clone)"), &project);
  // Each load builds a new A with its own Inject and Create, while the project's pair appears once
  // for both loads.
  EXPECT_THAT(fixture.Journal(), ElementsAre("project:Inject", "project:Create", "a:Inject", "a:Create", "a:Inject",
                                             "a:Create"));
}

TEST_F(InjectionTest, TemplateInstantiatedThroughAContainerIsInjectedBeforeItIsCreated) {
  fixture.AddFile("templates/Unit", R"({"template": {"components": [)" + Probe("unit") +
                                        R"(], "children": [{"name": "Off", "active": false, "components": [)" +
                                        Probe("off") + "]}]}}");
  fixture.AddFile("scenes/Level", R"({"scene": [{"name": "Holder"}]})");
  fixture.LoadScene("scenes/Level");
  const auto& unit = fixture.Assets().Load<host::Template>("templates/Unit");
  test::Service service;
  host::DiContainer& app = fixture.AppContainer();
  // The binding must be in place before Instantiate, since the copy is injected during that call.
  app.BindInstance(service);

  // The copy lands in the level's scene, but its container is the one Instantiate was called on,
  // not the scene's.
  host::GameObject& copy = app.Instantiate(unit, &fixture.Find("Holder")->Transform());

  EXPECT_THAT(fixture.Journal(), ElementsAre("unit:Inject", "off:Inject", "unit:Create"));
  EXPECT_EQ(copy.Parent(), fixture.Find("Holder"));
  EXPECT_EQ(copy.GetComponent<HookProbe>()->container, &app);
  EXPECT_EQ(copy.GetComponent<HookProbe>()->service.Get(), &service);
}

TEST_F(InjectionTest, ComponentIsInjectedOnceInItsLife) {
  fixture.AddFile("scenes/Level", R"({"scene": [{"name": "A", "components": [)" + Probe("a") + "]}]}");
  fixture.LoadScene("scenes/Level");
  HookProbe& probe = ProbeOn("A");

  // The scene load has already injected the probe. Injecting it directly, through its object or
  // through the queue must neither count again nor swap its container.
  fixture.AppContainer().Inject(probe);
  fixture.AppContainer().InjectGameObject(probe.GameObject());
  fixture.AppContainer().QueueForInject(probe);
  fixture.AppContainer().FlushInjectionQueue();

  EXPECT_EQ(probe.injections, 1);
  EXPECT_NE(probe.container, &fixture.AppContainer()) << "still the scene's container";
}

class DiContainerTest : public ::testing::Test {
 protected:
  test::ContentEngine fixture;
  // The parent is declared first because the child is given its address: members are built in this
  // order and destroyed in reverse, so the parent outlives the child.
  host::DiContainer parent{fixture.engine};
  host::DiContainer child{fixture.engine, &parent};
};

TEST_F(DiContainerTest, ResolvesHereFirstThenInTheParent) {
  test::Service inParent;
  test::Service inChild;
  int number = 7;
  parent.BindInstance(inParent);
  parent.BindInstance(number);

  EXPECT_EQ(&child.Resolve<int>(), &number);
  // The child has no Service yet, so the parent's is returned. Once the child binds its own, that
  // one hides the parent's, and the parent itself still resolves the old one.
  EXPECT_EQ(&child.Resolve<test::Service>(), &inParent);
  child.BindInstance(inChild);
  EXPECT_EQ(&child.Resolve<test::Service>(), &inChild);
  EXPECT_EQ(&parent.Resolve<test::Service>(), &inParent);
  // Nobody bound a container: it resolves to itself, not to its parent.
  EXPECT_EQ(&child.Resolve<host::DiContainer>(), &child);
  EXPECT_EQ(child.TryResolve<float>(), nullptr);
}

TEST_F(DiContainerTest, MissingBindingIsAnError) {
  try {
    child.Resolve<test::Service>();
    // FAIL leaves the test at once, so a call that doesn't throw can't pass unnoticed.
    FAIL() << "expected a ResolveException";
  } catch (const host::ResolveException& error) {
    EXPECT_STREQ(error.what(), "There is no binding of 'test::Service' in this container or its parents.");
  }
}

TEST_F(DiContainerTest, BindingOfADestroyedObjectCountsAsAbsent) {
  host::Scene& scene = fixture.engine.Scenes().CreateScene("scenes/Code");
  auto& service = scene.CreateGameObject("Service").AddComponent<test::Service>();
  test::Service fallback;
  parent.BindInstance(fallback);
  child.BindConcrete(service);

  // No Tick is needed: the binding counts as absent right after Destroy, and the lookup moves on
  // to the parent's fallback.
  host::Destroy(service.GameObject());

  EXPECT_EQ(child.TryResolve<test::Service>(), &fallback);
}

TEST_F(DiContainerTest, TypeIsBoundOncePerContainer) {
  test::Service first;
  test::Service second;
  child.BindInstance(first);

  EXPECT_THROW(child.BindInstance(second), std::logic_error);
  // The refused second binding must leave the first one untouched.
  EXPECT_EQ(&child.Resolve<test::Service>(), &first);
}

}  // namespace
