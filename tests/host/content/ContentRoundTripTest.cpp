/*
 * Loads content files from the test data folder and compares the objects and assets built from
 * them with the values and references expected. Scene tests go through the scene loader and then
 * look objects up by name; asset tests ask the asset database directly. Most reference checks
 * compare addresses, because equal values would not show whether a reference points to the right
 * copy or whether an asset was loaded twice. The last test goes the other way and turns a loaded
 * object back into JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "host/content/ObjectDump.h"
#include "host/content/Template.h"

namespace {

using test::Chaser;
using test::LevelInfo;
using test::Mover;

// Loads scenes/Arena and the assets and template it uses from tests/data/content.
class ContentRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before any load, as it replaces the source of the assets. It also sets the support's
    // in-memory files to null, so these tests cannot add files.
    fixture.UseTestDataFolder();
    // Counts each finished load, which lets a test tell a reload from a request that was never
    // carried out.
    fixture.engine.Scenes().SceneLoaded.Add(this, [this](host::Scene&, host::LoadSceneMode) { ++loadedNotifications; });
  }

  // Throws on a missing name, so callers can use the reference without a check and the failure
  // tells which object was missing. An ASSERT cannot be used here because it needs a function that
  // returns void.
  host::GameObject& Object(const std::string& name) {
    host::GameObject* found = fixture.Find(name);
    if (found == nullptr) throw std::runtime_error("no object " + name);
    return *found;
  }

  // The enemy's own references all point into the copy rooted at `root`.
  static void ExpectSelfContained(host::GameObject& root) {
    // The helper runs for several copies in one test; the trace adds the name of the copy to a
    // failure.
    SCOPED_TRACE(root.Name());
    auto* mover = root.GetComponent<Mover>();
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(mover, nullptr);
    ASSERT_EQ(root.ChildCount(), 1u);
    host::GameObject& body = root.Child(0);
    auto* chaser = body.GetComponent<Chaser>();
    ASSERT_NE(chaser, nullptr);
    // The root's mover and the body's chaser refer to each other across the two objects. A
    // reference left pointing at the template or at another copy would have a different address
    // and fail here.
    EXPECT_EQ(mover->body.Get(), &body);
    EXPECT_EQ(mover->target.Get(), &body.Transform());
    EXPECT_EQ(mover->partner.Get(), chaser);
    EXPECT_EQ(chaser->partner.Get(), mover);
    EXPECT_EQ(chaser->eye.Get(), body.GetComponent<host::Camera>()) << "left out, it takes its own object's camera";
    EXPECT_FALSE(mover->eye) << "no camera on the root";
    EXPECT_EQ(chaser->rage, 2.0f);
    EXPECT_EQ(body.Transform().LocalPosition(), (host::Vector3{0, 1, 0}));
    EXPECT_EQ(root.Tag(), "Enemy");
  }

  test::ContentEngine fixture;
  int loadedNotifications = 0;
};

TEST_F(ContentRoundTripTest, SceneFileBuildsEveryObjectWithItsValuesAndReferences) {
  // Registers the scene files, requests the scene and runs one frame, so the objects exist when
  // this returns.
  fixture.LoadScene("scenes/Arena");

  ASSERT_NE(fixture.engine.Scenes().FindSceneByPath("scenes/Arena"), nullptr);
  EXPECT_EQ(loadedNotifications, 1);
  host::GameObject& left = Object("Left Enemy");
  host::GameObject& right = Object("Enemy");  // a placement without a name keeps the template's
  ExpectSelfContained(left);
  ExpectSelfContained(right);
  EXPECT_EQ(left.Transform().LocalPosition(), (host::Vector3{-2, 0, 8}));
  // The left enemy has speed 4 and the right one 9, so an override must change its own placement
  // and leave the other alone.
  EXPECT_EQ(left.GetComponent<Mover>()->speed, 4.0f);
  EXPECT_EQ(left.GetComponent<Mover>()->label, "enemy");
  EXPECT_EQ(right.GetComponent<Mover>()->speed, 9.0f) << "the placement's override";
  EXPECT_EQ(right.GetComponent<Mover>()->label, "boss");

  host::GameObject& watcher = Object("Watcher");
  // An inactive object can be checked here because Find asks for inactive ones too.
  EXPECT_FALSE(watcher.ActiveSelf());
  auto* mover = watcher.GetComponent<Mover>();
  EXPECT_EQ(mover->target.Get(), &right.Child(0).Transform()) << "an id inside a placed template";
  EXPECT_EQ(mover->partner.Get(), left.GetComponent<Mover>());
  EXPECT_THAT(mover->waypoints, ::testing::ElementsAre((host::Vector3{0, 0, 0}), (host::Vector3{1, 2, 3})));
  EXPECT_EQ(mover->tint, (host::Color{1, 0, 0, 1}));
  EXPECT_EQ(mover->speed, 1.0f) << "a field the file leaves out keeps its constructor default";

  auto* camera = Object("Main Camera").GetComponent<host::Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->FieldOfView(), 50.0f);
  EXPECT_EQ(Object("Main Camera").Tag(), "MainCamera");

  // The scene files are registered since the first load, so the request goes straight to the scene
  // manager. The tick is needed because the load is carried out at the end of a frame.
  fixture.engine.Scenes().LoadSceneAsync("scenes/Arena");
  fixture.engine.Tick();
  EXPECT_EQ(loadedNotifications, 2) << "a reload places the template loaded the first time";
  // Looked up again, because the reference found earlier belongs to the load before.
  ExpectSelfContained(Object("Left Enemy"));
}

TEST_F(ContentRoundTripTest, TemplateInstantiatedTwiceGivesTwoSelfContainedCopies) {
  fixture.LoadScene("scenes/Arena");
  const auto& enemy = fixture.Assets().Load<host::Template>("templates/Enemy");

  host::GameObject& first = fixture.AppContainer().Instantiate(enemy);
  host::GameObject& second = fixture.AppContainer().Instantiate(enemy);

  // An instance made in code gets "(Clone)" after the template's name, unlike a placement in a
  // scene file.
  EXPECT_EQ(first.Name(), "Enemy(Clone)");
  EXPECT_EQ(second.Name(), "Enemy(Clone)");
  EXPECT_NE(&first, &second);
  ExpectSelfContained(first);
  ExpectSelfContained(second);
  EXPECT_EQ(first.Scene(), fixture.engine.Scenes().ActiveScene());
  EXPECT_EQ(first.GetComponent<Mover>()->level, second.GetComponent<Mover>()->level) << "one asset, shared";
}

TEST_F(ContentRoundTripTest, AssetsAreLoadedOnceWithTheirRecordsListsAndReferences) {
  auto& assets = fixture.Assets();
  const auto& first = assets.Load<LevelInfo>("levels/First");

  // Compares addresses: a second load of the same path must give the same object.
  EXPECT_EQ(&assets.Load<LevelInfo>("levels/First"), &first);
  // The name is the last part of the path, so "levels/First" gives "First".
  EXPECT_EQ(first.Name(), "First");
  EXPECT_EQ(first.Path(), "levels/First");
  ASSERT_NE(first.next, nullptr);
  EXPECT_EQ(first.next->title, "Second");
  EXPECT_EQ(first.next->next, &first) << "assets may refer to each other in a cycle";
  EXPECT_EQ(first.enemy, &assets.Load<host::Template>("templates/Enemy"));
  EXPECT_EQ(first.reward.coins, 30);
  EXPECT_EQ(first.reward.multiplier, 0.25f) << "a record's field left out keeps its default";
  ASSERT_EQ(first.effects.size(), 2u);
  // The list holds pointers to the abstract base, so the casts show that the class named in the
  // file was built for each element.
  EXPECT_NE(dynamic_cast<const test::Damage*>(first.effects[0].get()), nullptr);
  EXPECT_EQ(first.effects[0]->Strength(), 10.0f);
  EXPECT_NE(dynamic_cast<const test::Stun*>(first.effects[1].get()), nullptr);
  EXPECT_EQ(first.effects[1]->Strength(), 2.0f);
  const auto& bomb = assets.Load<test::Item>("items/Bomb");
  // The dictionary is keyed by the item's address. The lookup works only if the key in the file
  // and the load above led to the same object.
  ASSERT_NE(first.prices.TryGetValue(&bomb), nullptr);
  EXPECT_EQ(*first.prices.TryGetValue(&bomb), 5);
  EXPECT_EQ(first.mode, test::Mode::Chase);
}

TEST_F(ContentRoundTripTest, BuiltinResourcesAreAssetsOfTheBuiltinFolderByName) {
  auto& assets = fixture.Assets();
  // The name is looked up below "builtin/", so "Shop" is the asset builtin/Shop.
  const auto& shop = assets.LoadBuiltin<test::Item>("Shop");

  EXPECT_EQ(shop.title, "Shop");
  EXPECT_EQ(shop.Path(), "builtin/Shop");
  EXPECT_EQ(assets.FindBuiltin<test::Item>("Shop"), &shop);
  // A missing name gives null from FindBuiltin, while LoadBuiltin throws for the same name below.
  EXPECT_EQ(assets.FindBuiltin<test::Item>("Missing"), nullptr);
  try {
    assets.LoadBuiltin<test::Item>("Missing");
    FAIL() << "expected a ContentException";
  } catch (const host::content::ContentException& error) {
    EXPECT_STREQ(error.what(), "builtin/Missing.json: $: there is no such file");
  }
}

TEST_F(ContentRoundTripTest, LoadingAnAssetAsAnotherTypeIsRefused) {
  try {
    // The path exists and the file is sound; only the requested type differs from the one the file
    // names.
    fixture.Assets().Load<LevelInfo>("items/Bomb");
    FAIL() << "expected a ContentException";
  } catch (const host::content::ContentException& error) {
    EXPECT_STREQ(error.what(), "items/Bomb.json: $: 'items/Bomb' is a 'test::Item', not a 'test::LevelInfo'");
  }
}

TEST_F(ContentRoundTripTest, DumpShowsRegisteredFieldsWithReferencesByName) {
  fixture.LoadScene("scenes/Arena");
  // The type registry is passed along because it holds the field names under which the values are
  // written.
  const host::content::Json dump = host::content::DumpObject(Object("Watcher"), fixture.Types());

  EXPECT_EQ(dump["name"], "Watcher");
  EXPECT_EQ(dump["active"], false);
  const auto& mover = dump["components"][0];
  EXPECT_EQ(mover["$type"], "test::Mover");
  // The target is a transform and the partner below a component, yet both are written as the name
  // of the object they sit on.
  EXPECT_EQ(mover["target"], host::content::Json({{"$ref", "Body"}}));
  EXPECT_EQ(mover["partner"], host::content::Json({{"$ref", "Left Enemy"}}));
  EXPECT_EQ(mover["mode"], "Idle");
  // An asset pointer that is not set is written as null and not left out.
  EXPECT_EQ(mover["level"], nullptr);
  EXPECT_EQ(mover["waypoints"], host::content::Json::parse("[[0.0, 0.0, 0.0], [1.0, 2.0, 3.0]]"));
}

}  // namespace
