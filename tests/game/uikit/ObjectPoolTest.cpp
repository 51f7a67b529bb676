/*
 * Checks how an ObjectPoolController prepares, hands out and takes back objects, and how a
 * Scenebinder returns the ones still out. The fixture registers small JSON assets and a probe
 * component, which writes its creation and enabling to a journal held by the engine, so a test can
 * tell exactly when a pooled object woke. Tests mostly build a pool with MakePool, take objects by
 * kind and then read the journal, the error log and the scene's roots. The pool's object is made
 * first and its holder "[PooledObj]" follows, so the holder is read as Root(1).
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/uikit/ObjectPoolController.h"
#include "game/uikit/Scenebinder.h"
#include "host/content/TypeBuilder.h"
#include "host/core/Errors.h"
#include "support/GameEngine.h"

namespace {

using Quillworks::ObjectPool::ObjectPoolController;
using Quillworks::ObjectPool::PoolableObjectData;
using Quillworks::ObjectPool::PoolInformation;

// One journal belongs to one engine: the probe and the fixture's Notes() both reach it through
// Service<Journal>(), so tests read the very list the probe writes.
struct Journal {
  explicit Journal(host::Engine&) {}
  std::vector<std::string> entries;
};

// Notes its creation and enabling, with where its object stands when enabled.
class PoolProbe : public host::Component {
 public:
  // When set, the probe asks for its own return while it is being disabled, which makes a second
  // return start inside the first.
  bool returnAgainOnDisable = false;

 protected:
  void OnCreate() override { Note("create"); }
  // The cast to int keeps the entry short: to_string of a float 7 would give "7.000000" and not
  // "7".
  void OnEnable() override { Note("enable at z=" + std::to_string(static_cast<int>(Transform().Position().z))); }
  void OnDisable() override {
    // Needs a PoolInformation on the same object, so the flag may be set only on an object that
    // came from a pool.
    if (returnAgainOnDisable) GetComponent<PoolInformation>()->ReturnToPool();
  }
  void Note(const std::string& what) { Engine().Service<Journal>().entries.push_back(what); }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  // The probe is registered under the same name that the Ball template gives in "$type", so that
  // building the template can find it.
  ObjectPoolTest() {
    game.Types().Component<PoolProbe>("test::PoolProbe");
    game.AddFile("templates/Ball", R"({"template": {"name": "Ball", "components": [{"$type": "test::PoolProbe"}]}})");
    // With initCount 3 the pool prepares three idle balls before any is handed out; the child
    // counts below rest on this number.
    game.AddFile("pool/Ball", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData", "initCount": 3,
                                  "prefab": "templates/Ball"})");
    // Uses the same template as pool/Ball but starts with nothing idle, so the very first request
    // has to make an object.
    game.AddFile("pool/Lonely", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData", "initCount": 0,
                                    "prefab": "templates/Ball"})");
    for (const char* kind : {"pool/Hollow", "pool/Unset"}) {
      game.KindWithoutTemplate<Quillworks::ObjectPool::PoolableObjectData>(kind, "Quillworks::ObjectPool::PoolableObjectData");
    }
    // Lists no components, so a take that asks for a PoolProbe finds none on the object.
    game.AddFile("templates/Bare", R"({"template": {"name": "Bare"}})");
    game.AddFile("pool/Bare", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData", "initCount": 1,
                                  "prefab": "templates/Bare"})");
  }

  // Builds a pool whose list is in place before it wakes. The object is inactive while the
  // component is added, because on an active object the pool would set itself up at once with an
  // empty dataList. Without a list the pool meets its kinds on request.
  ObjectPoolController& MakePool(host::Scene& into, std::vector<const PoolableObjectData*> listed = {}) {
    host::GameObject& object = into.CreateGameObject("Pool");
    object.SetActive(false);
    auto& pool = object.AddComponent<ObjectPoolController>();
    pool.dataList = std::move(listed);
    object.SetActive(true);
    return pool;
  }
  // Tests call this again and again for one path and rely on getting the same object back, since
  // pools are asked for a kind by its address.
  const PoolableObjectData& Kind(const char* path) { return game.Load<PoolableObjectData>(path); }
  std::vector<std::string>& Notes() { return engine.Service<Journal>().entries; }

  test::GameEngine game;
  // Members are initialised in the order of declaration, so game must stay above engine, and
  // engine above scene.
  host::Engine& engine = game.engine;
  host::Scene& scene = engine.Scenes().CreateScene("Level");
};

TEST_F(ObjectPoolTest, ListedKindsArePreparedIdleWithoutRunningTheirCreationSteps) {
  int inits = 0;
  bool initedWhenRaised = false;
  host::GameObject& object = scene.CreateGameObject("Pool");
  // Done by hand here and not with MakePool, because the listener too must be in place before
  // activation raises OnPoolInit.
  object.SetActive(false);
  auto& pool = object.AddComponent<ObjectPoolController>();
  pool.dataList = {&Kind("pool/Ball")};
  pool.OnPoolInit.Add(&inits, [&] {
    ++inits;
    initedWhenRaised = pool.IsInited();
  });
  object.SetActive(true);
  // Activation has already set the pool up, so this second call must change nothing: inits stays
  // at 1 and the holder still has three children.
  pool.InitPool();
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(initedWhenRaised);
  // The prepared balls exist but have never been active, so their probes have not yet run
  // OnCreate.
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(scene.Root(1).Name(), "[PooledObj]");
  EXPECT_EQ(scene.Root(1).ChildCount(), 3u);
  EXPECT_EQ(scene.Root(1).Child(0).Name(), "Ball(Clone)");
}

TEST_F(ObjectPoolTest, AnUnlistedKindIsPreparedOnFirstRequestAndTheLongestIdleComesFirst) {
  ObjectPoolController& pool = MakePool(scene);
  // Prepares all three balls and wakes one of them, which is why the journal has a single
  // "create".
  host::GameObject& first = pool.GetObject(&Kind("pool/Ball"));
  EXPECT_TRUE(first.ActiveInHierarchy());
  EXPECT_THAT(Notes(), ::testing::ElementsAre("create", "enable at z=0")) << "only the handed-out object woke";
  host::GameObject& second = pool.GetObject(&Kind("pool/Ball"));
  host::GameObject& third = pool.GetObject(&Kind("pool/Ball"));
  // The three prepared balls are already out, so this take grows the pool from 3 to 4. Objects
  // that are out remain children of the holder and are counted.
  host::GameObject& fourth = pool.GetObject(&Kind("pool/Ball"));
  EXPECT_EQ(scene.Root(1).ChildCount(), 4u) << "demand beyond the idle objects makes one more";
  // The order of return differs from the order of taking, so the next takes show a queue: third
  // went back first and comes out first, then first. A stack would give second.
  for (host::GameObject* back : {&third, &first, &fourth, &second}) EXPECT_TRUE(pool.ReturnObject(*back));
  EXPECT_EQ(&pool.GetObject(&Kind("pool/Ball")), &third);
  EXPECT_EQ(&pool.GetObject(&Kind("pool/Ball")), &first);
}

TEST_F(ObjectPoolTest, AKindWithNoInitialObjectsMakesOneActiveAtOnce) {
  ObjectPoolController& pool = MakePool(scene);
  host::GameObject& ball = pool.GetObject(&Kind("pool/Lonely"));
  EXPECT_TRUE(ball.ActiveInHierarchy());
  EXPECT_EQ(ball.Parent()->Name(), "[PooledObj]");
  // The information component points back to the kind the object was made for.
  EXPECT_EQ(ball.GetComponent<PoolInformation>()->Data, &Kind("pool/Lonely"));
}

TEST_F(ObjectPoolTest, ThePositionedTakePlacesTheObjectBeforeItWakes) {
  ObjectPoolController& pool = MakePool(scene);
  // The probe notes its position at the moment of enabling. Had the pool activated the ball before
  // moving it, the entry would read z=0.
  pool.GetObject(&Kind("pool/Ball"), host::Vector3{0, 0, 7});
  EXPECT_THAT(Notes(), ::testing::ElementsAre("create", "enable at z=7"));
}

TEST_F(ObjectPoolTest, RefusalsAreLoggedAndAMissingKindIsAnArgumentError) {
  ObjectPoolController& pool = MakePool(scene);
  host::GameObject& stranger = scene.CreateGameObject("Stranger");
  // An object that did not come from a pool gives false and a logged error, not an exception.
  EXPECT_FALSE(pool.ReturnObject(stranger));
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "Для объекта Stranger не найден пул"));
  try {
    pool.GetObject(nullptr);
    FAIL() << "expected an argument error";
  } catch (const host::ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), "data");
  }
}

// A kind whose template is null, or left out.
class ObjectPoolKindWithoutTemplateTest : public ObjectPoolTest, public ::testing::WithParamInterface<const char*> {};

// Lists the kind without a template, a null entry and a good kind, in that order, to show that
// neither bad entry stops the preparation of what follows. GetObject then throws for the bad kind,
// while TryGetObject logs and gives null.
TEST_P(ObjectPoolKindWithoutTemplateTest, IsLeftOutAndItsTakesFailClearly) {
  const PoolableObjectData& kind = Kind(GetParam());
  const std::string error = std::string("The pool kind '") + GetParam() + "' has no template";
  ObjectPoolController& pool = MakePool(scene, {&kind, nullptr, &Kind("pool/Ball")});

  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, error + "; the pool of 'Pool' leaves it out"));
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "The pool of 'Pool' was given no kind to prepare"));
  // All three children are balls, from the initCount of pool/Ball.
  EXPECT_EQ(scene.Root(1).ChildCount(), 3u) << "the kinds after them are prepared";
  try {
    pool.GetObject(&kind, host::Vector3{});
    // Unlike FAIL, ADD_FAILURE does not leave the test, so the TryGetObject checks below still
    // run.
    ADD_FAILURE() << "expected an argument error";
  } catch (const host::ArgumentException& argumentError) {
    EXPECT_EQ(argumentError.ParamName(), "data");
    EXPECT_THAT(argumentError.what(), ::testing::HasSubstr(error));
  }
  // Preparing the pool has already logged an error with the same opening words, so the log is
  // emptied to prove that the takes below write their own.
  game.log.Clear();
  EXPECT_EQ(pool.TryGetObject(&kind), nullptr);
  EXPECT_EQ(pool.TryGetObject(nullptr, host::Vector3{}), nullptr);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, error));
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "The pool of 'Pool' was asked for an object of no kind"));
  EXPECT_EQ(scene.Root(1).ChildCount(), 3u) << "nothing was made";
}

INSTANTIATE_TEST_SUITE_P(Template, ObjectPoolKindWithoutTemplateTest, ::testing::Values("pool/Hollow", "pool/Unset"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           // Drops the five characters of "pool/", so "pool/Hollow" becomes
                           // "Hollow"; GoogleTest does not accept a slash in a parameter name.
                           return std::string(param.param).substr(5);
                         });

TEST_F(ObjectPoolTest, AnObjectWithoutTheComponentAskedForGoesStraightBack) {
  ObjectPoolController& pool = MakePool(scene);
  // The object is made, found to lack the component and put back, so the caller gets null and the
  // pool loses nothing.
  EXPECT_EQ(pool.TryGetObjectWith<PoolProbe>(&Kind("pool/Bare"), host::Vector3{0, 0, 4}), nullptr);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "The objects of the pool kind 'pool/Bare' carry no test::PoolProbe"));
  host::GameObject& bare = scene.Root(1).Child(0);
  EXPECT_FALSE(bare.ActiveSelf());
  EXPECT_EQ(&pool.GetObject(&Kind("pool/Bare")), &bare) << "idle again, and the only one";

  auto* probe = pool.TryGetObjectWith<PoolProbe>(&Kind("pool/Ball"), host::Vector3{0, 0, 4});
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->GameObject().ActiveInHierarchy());
  // Bare objects carry no probe and wrote nothing, so both entries come from the ball.
  EXPECT_THAT(Notes(), ::testing::ElementsAre("create", "enable at z=4"));
}

TEST_F(ObjectPoolTest, AReturnStartedDuringTheSameReturnIsRefused) {
  ObjectPoolController& pool = MakePool(scene);
  host::GameObject& ball = pool.GetObject(&Kind("pool/Ball"));
  ball.GetComponent<PoolProbe>()->returnAgainOnDisable = true;
  // Disabling the ball makes its probe ask for a second return before this one is done. The inner
  // request is refused with one logged error, and the outer one still succeeds.
  EXPECT_TRUE(pool.ReturnObject(ball));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 1);
  ball.GetComponent<PoolProbe>()->returnAgainOnDisable = false;
  int handedOut = 0;
  // After the return three balls are idle, so four takes drain the queue and make one more. If the
  // ball had been queued twice, it would turn up twice here and handedOut would be 2.
  for (int i = 0; i < 4; ++i) handedOut += &pool.GetObject(&Kind("pool/Ball")) == &ball ? 1 : 0;
  EXPECT_EQ(handedOut, 1) << "queued once";
}

TEST_F(ObjectPoolTest, APoolAmongKeptObjectsKeepsItsHolderAcrossLoads) {
  host::GameObject& keeper = scene.CreateGameObject("Keeper");
  engine.Scenes().DontDestroyOnLoad(keeper);
  host::GameObject& object = keeper.CreateChild("Pool");
  // Added to an active object, so the pool makes its holder right away. The pool is not a root
  // itself, only the child of a kept one.
  object.AddComponent<ObjectPoolController>();
  host::GameObject* holder = nullptr;
  for (std::size_t i = 0; i < engine.Scenes().KeptScene()->RootCount(); ++i) {
    if (engine.Scenes().KeptScene()->Root(i).Name() == "[PooledObj]") holder = &engine.Scenes().KeptScene()->Root(i);
  }
  EXPECT_NE(holder, nullptr);
}

// Uses an engine of its own because the fixture creates the scene "Level" at once, and this case
// needs a time when no scene is active.
TEST(ApplicationWidePoolTest, BeforeAnySceneIsActiveTheHolderGoesToThePoolsOwnScene) {
  test::GameEngine game;
  host::Scene& kept = game.engine.Scenes().EnsureKeptScene();
  ASSERT_EQ(game.engine.Scenes().ActiveScene(), nullptr);

  kept.CreateGameObject("Pool").AddComponent<ObjectPoolController>();

  ASSERT_EQ(kept.RootCount(), 2u);
  EXPECT_EQ(kept.Root(1).Name(), "[PooledObj]");
}

TEST_F(ObjectPoolTest, SceneBinderReturnsWhatIsStillOutWhenItsSceneEnds) {
  ObjectPoolController& pool = MakePool(scene);
  host::GameObject& a = pool.GetObject(&Kind("pool/Ball"));
  host::GameObject& b = pool.GetObject(&Kind("pool/Ball"));
  host::GameObject& binderObject = scene.CreateGameObject("Binder");
  auto& binder = binderObject.AddComponent<Scenebinder>();
  binder.BindPoolInfo(a);
  // Binding the same object again adds nothing: three calls leave two entries.
  binder.BindPoolInfo(a);
  binder.BindPoolInfo(b);
  EXPECT_EQ(binder.Bound().size(), 2u);
  a.GetComponent<PoolInformation>()->ReturnToPool();
  EXPECT_EQ(binder.Bound().size(), 1u) << "what went back by itself leaves the list";
  host::Destroy(binderObject);
  // Gives the destruction of the binder a frame to run before b is checked.
  engine.Tick();
  EXPECT_FALSE(b.ActiveSelf());
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0) << "a is not returned a second time";
}

}  // namespace
