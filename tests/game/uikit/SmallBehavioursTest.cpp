#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/uikit/Extensions.h"
#include "game/uikit/FPSCounter.h"
#include "game/uikit/FleetingObject.h"
#include "game/uikit/ObjectPoolController.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "support/GameEngine.h"

namespace {

class SmallBehavioursTest : public ::testing::Test {
 protected:
  test::GameEngine game;
  host::Engine& engine = game.engine;
  host::Scene& scene = engine.Scenes().CreateScene("Level");
};

TEST_F(SmallBehavioursTest, DespawnReturnsPooledObjectsAndOtherwiseDeactivatesOrDestroys) {
  game.AddFile("templates/Shell", R"({"template": {"name": "Shell"}})");
  game.AddFile("pool/Shell", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData", "initCount": 1,
                                 "prefab": "templates/Shell"})");
  auto& pool = scene.CreateGameObject("Pool").AddComponent<Quillworks::ObjectPool::ObjectPoolController>();
  const auto& kind = game.Load<Quillworks::ObjectPool::PoolableObjectData>("pool/Shell");
  host::GameObject& pooled = pool.GetObject(&kind);
  ExtensionSceneObject::Despawn(pooled, false);
  EXPECT_FALSE(pooled.ActiveSelf());
  EXPECT_EQ(&pool.GetObject(&kind), &pooled) << "it went back to its pool, not away";

  host::GameObject& plainKept = scene.CreateGameObject("Kept");
  host::GameObject& plainGone = scene.CreateGameObject("Gone");
  ExtensionSceneObject::Despawn(plainKept, true);
  ExtensionSceneObject::Despawn(plainGone, false);
  EXPECT_FALSE(plainKept.ActiveSelf());
  EXPECT_TRUE(ExtensionObject::IsNotNull(&plainKept));
  EXPECT_TRUE(ExtensionObject::IsNull(host::Ref<host::GameObject>(plainGone)));
}

TEST_F(SmallBehavioursTest, FleetingObjectGetsAFreshLifetimeEachTimeItIsEnabled) {
  host::GameObject& spark = scene.CreateGameObject("Spark");
  auto& fleeting = spark.AddComponent<FleetingObject>();
  fleeting.defaultDespawnTime = 1.0f;
  spark.SetActive(false);
  spark.SetActive(true);
  engine.RunFrames(5);
  spark.SetActive(false);
  spark.SetActive(true);
  engine.RunFrames(9);
  EXPECT_TRUE(spark.ActiveSelf()) << "re-enabling restarted the lifetime";
  engine.RunFrames(1);
  EXPECT_FALSE(spark.ActiveSelf());
  spark.SetActive(true);
  fleeting.SetRemainingLifetime(0.0f);
  EXPECT_FALSE(spark.ActiveSelf());
}

TEST(ExtensionListTest, FindMostValuedTakesTheFirstOfEqualMaximaAndValuesEachOnce) {
  const std::vector<int> values{3, 7, 7, 1};
  std::vector<std::size_t> seen;
  const std::vector<std::size_t> indices{0, 1, 2, 3};
  const std::size_t best = ExtensionList::FindMostValued<std::size_t>(indices, [&](const std::size_t& i) {
    seen.push_back(i);
    return static_cast<float>(values[i]);
  });
  EXPECT_EQ(best, 1u);
  EXPECT_THAT(seen, ::testing::ElementsAre(0u, 1u, 2u, 3u));
  EXPECT_THROW(ExtensionList::FindMostValued<int>({}, [](const int&) { return 0.0f; }),
               host::ArgumentOutOfRangeException);
  EXPECT_THROW(ExtensionList::FindMostValued<int>({1}, nullptr), host::ArgumentNullException);
}

TEST(ExtensionListTest, DerivateListMapsInOrderAndAMissingListGivesNone) {
  const std::vector<int> numbers{1, 2, 3};
  const auto doubled = ExtensionList::DerivateList<int, int>(&numbers, [](const int& n) { return n * 2; });
  EXPECT_THAT(*doubled, ::testing::ElementsAre(2, 4, 6));
  EXPECT_FALSE((ExtensionList::DerivateList<int, int>(nullptr, [](const int& n) { return n; })));
}

TEST_F(SmallBehavioursTest, SetAnchorsToCornersCoversTheSameAreaWhateverThePivots) {
  host::GameObject& canvasObject = scene.CreateGameObject("Canvas");
  canvasObject.AddComponent<host::ui::Canvas>();
  auto& parent = host::ui::RectTransform::Require(canvasObject.CreateChild("Panel"));
  parent.SetSizeDelta({200.0f, 100.0f});
  parent.SetPivot({0.3f, 0.8f});
  auto& child = host::ui::RectTransform::Require(parent.GameObject().CreateChild("LeftHalf"));
  child.SetAnchorMin({0.5f, 0.5f});
  child.SetAnchorMax({0.5f, 0.5f});
  child.SetPivot({0.9f, 0.1f});
  child.SetSizeDelta({100.0f, 100.0f});
  child.SetAnchoredPosition({-100.0f + 0.9f * 100.0f, -50.0f + 0.1f * 100.0f});
  const auto before = child.WorldCorners();
  ExtensionUIRect::SetAnchorsToCorners(child);
  EXPECT_EQ(child.AnchorMin(), (host::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(child.AnchorMax(), (host::Vector2{0.5f, 1.0f}));
  EXPECT_EQ(child.OffsetMin(), host::Vector2::Zero());
  EXPECT_EQ(child.OffsetMax(), host::Vector2::Zero());
  EXPECT_EQ(child.WorldCorners()[0], before[0]);
  EXPECT_EQ(child.WorldCorners()[2], before[2]);
}

TEST(FPSCounterTest, ShowsTheRoundedRateFollowedByFps) {
  EXPECT_EQ(FPSCounter::FormatFps(1.0f / 60.0f), "60 fps");
  EXPECT_EQ(FPSCounter::FormatFps(1.0f / 29.6f), "30 fps");
  EXPECT_EQ(FPSCounter::FormatFps(4.0f), " fps");
}

}  // namespace
