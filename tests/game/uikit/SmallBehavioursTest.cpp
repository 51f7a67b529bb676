/*
 * Exercises the small helpers and components of the UI kit: despawning, timed objects, list
 * helpers, anchor and fill sizing, the frame rate text, and two kinds of rotation. Time moves only
 * when a test calls Tick or RunFrames, at 0.1 s a frame, so durations are checked by counting
 * frames. Components that read their settings on being enabled are set up while their object is
 * inactive, or are switched off and on again afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/uikit/Extensions.h"
#include "game/uikit/FPSCounter.h"
#include "game/uikit/FillBar.h"
#include "game/uikit/FleetingObject.h"
#include "game/uikit/ObjectPoolController.h"
#include "game/uikit/Spinner.h"
#include "game/uikit/TweenRotator.h"
#include "host/math/Quaternion.h"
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

// Covers the three ways an object can go: back to its pool, deactivated, or destroyed. Belonging
// to a pool comes first, and the flag decides just for plain objects.
TEST_F(SmallBehavioursTest, DespawnReturnsPooledObjectsAndOtherwiseDeactivatesOrDestroys) {
  game.AddFile("templates/Shell", R"({"template": {"name": "Shell"}})");
  game.AddFile("pool/Shell", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData", "initCount": 1,
                                 "prefab": "templates/Shell"})");
  auto& pool = scene.CreateGameObject("Pool").AddComponent<Quillworks::ObjectPool::ObjectPoolController>();
  const auto& kind = game.Load<Quillworks::ObjectPool::PoolableObjectData>("pool/Shell");
  host::GameObject& pooled = pool.GetObject(&kind);
  // The same false that destroys plainGone below must not destroy this object, because it has a
  // pool to go to.
  ExtensionSceneObject::Despawn(pooled, false);
  EXPECT_FALSE(pooled.ActiveSelf());
  // With initCount 1 this is the one idle object; had it been destroyed, the pool would have had
  // to make another.
  EXPECT_EQ(&pool.GetObject(&kind), &pooled) << "it went back to its pool, not away";

  host::GameObject& plainKept = scene.CreateGameObject("Kept");
  host::GameObject& plainGone = scene.CreateGameObject("Gone");
  ExtensionSceneObject::Despawn(plainKept, true);
  ExtensionSceneObject::Despawn(plainGone, false);
  EXPECT_FALSE(plainKept.ActiveSelf());
  EXPECT_TRUE(ExtensionObject::IsNotNull(&plainKept));
  // A destroyed object counts as null through its reference, whereas the deactivated one above
  // does not.
  EXPECT_TRUE(ExtensionObject::IsNull(host::Ref<host::GameObject>(plainGone)));
}

// At 0.1 s a frame a lifetime of 1 s is ten frames. The object is disabled and enabled after five,
// then runs nine more: fourteen since the first enable, but only nine since the last, so it is
// still there until the tenth.
TEST_F(SmallBehavioursTest, FleetingObjectGetsAFreshLifetimeEachTimeItIsEnabled) {
  host::GameObject& spark = scene.CreateGameObject("Spark");
  auto& fleeting = spark.AddComponent<FleetingObject>();
  fleeting.defaultDespawnTime = 1.0f;
  // The lifetime is taken when the object is enabled, so it is switched off and on to pick up the
  // value just set.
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
  // A lifetime of zero ends the object inside the call, without waiting for a frame.
  fleeting.SetRemainingLifetime(0.0f);
  EXPECT_FALSE(spark.ActiveSelf());
}

TEST(ExtensionListTest, FindMostValuedTakesTheFirstOfEqualMaximaAndValuesEachOnce) {
  const std::vector<int> values{3, 7, 7, 1};
  std::vector<std::size_t> seen;
  // Indices are compared and not the values themselves, since two sevens could not be told apart:
  // the result must be 1, not 2.
  const std::vector<std::size_t> indices{0, 1, 2, 3};
  const std::size_t best = ExtensionList::FindMostValued<std::size_t>(indices, [&](const std::size_t& i) {
    // Records every call, so a second valuation of an item, or another order, would show in the
    // list.
    seen.push_back(i);
    return static_cast<float>(values[i]);
  });
  EXPECT_EQ(best, 1u);
  EXPECT_THAT(seen, ::testing::ElementsAre(0u, 1u, 2u, 3u));
  // An empty list has no maximum to give, and this is reported as an argument out of range.
  EXPECT_THROW(ExtensionList::FindMostValued<int>({}, [](const int&) { return 0.0f; }),
               host::ArgumentOutOfRangeException);
  // The list has an item here, so the missing function is the only thing to refuse.
  EXPECT_THROW(ExtensionList::FindMostValued<int>({1}, nullptr), host::ArgumentNullException);
}

TEST(ExtensionListTest, DerivateListMapsInOrderAndAMissingListGivesNone) {
  const std::vector<int> numbers{1, 2, 3};
  // The list is passed by pointer so that a missing one can be told from an empty one; null gives
  // a result that tests false.
  const auto doubled = ExtensionList::DerivateList<int, int>(&numbers, [](const int& n) { return n * 2; });
  EXPECT_THAT(*doubled, ::testing::ElementsAre(2, 4, 6));
  EXPECT_FALSE((ExtensionList::DerivateList<int, int>(nullptr, [](const int& n) { return n; })));
}

TEST_F(SmallBehavioursTest, SetAnchorsToCornersCoversTheSameAreaWhateverThePivots) {
  host::GameObject& canvasObject = scene.CreateGameObject("Canvas");
  canvasObject.AddComponent<host::ui::Canvas>();
  auto& parent = host::ui::RectTransform::Require(canvasObject.CreateChild("Panel"));
  parent.SetSizeDelta({200.0f, 100.0f});
  // Both pivots are off centre and differ from each other, so a calculation that mixes a pivot
  // into the anchors would miss the expected values.
  parent.SetPivot({0.3f, 0.8f});
  auto& child = host::ui::RectTransform::Require(parent.GameObject().CreateChild("LeftHalf"));
  child.SetAnchorMin({0.5f, 0.5f});
  child.SetAnchorMax({0.5f, 0.5f});
  child.SetPivot({0.9f, 0.1f});
  child.SetSizeDelta({100.0f, 100.0f});
  // The position runs from the anchor at the parent's centre to the child's pivot, here (-10,
  // -40). Taking off pivot times size, (90, 10), puts the lower left corner at (-100, -50), the
  // parent's own corner. The upper right one is at (0, 50), halfway along the top, hence the
  // anchors (0, 0) and (0.5, 1).
  child.SetAnchoredPosition({-100.0f + 0.9f * 100.0f, -50.0f + 0.1f * 100.0f});
  const auto before = child.WorldCorners();
  ExtensionUIRect::SetAnchorsToCorners(child);
  EXPECT_EQ(child.AnchorMin(), (host::Vector2{0.0f, 0.0f}));
  EXPECT_EQ(child.AnchorMax(), (host::Vector2{0.5f, 1.0f}));
  // With zero offsets the edges lie exactly on the anchors, so the child now scales with its
  // parent.
  EXPECT_EQ(child.OffsetMin(), host::Vector2::Zero());
  EXPECT_EQ(child.OffsetMax(), host::Vector2::Zero());
  EXPECT_EQ(child.WorldCorners()[0], before[0]);
  EXPECT_EQ(child.WorldCorners()[2], before[2]);
}

// The argument is the time of one frame in seconds. A 29.6 rate rounds up to 30, and 4 s a frame
// is a rate of 0.25, which rounds to zero and is shown with no digit at all.
TEST(FPSCounterTest, ShowsTheRoundedRateFollowedByFps) {
  EXPECT_EQ(FPSCounter::FormatFps(1.0f / 60.0f), "60 fps");
  EXPECT_EQ(FPSCounter::FormatFps(1.0f / 29.6f), "30 fps");
  EXPECT_EQ(FPSCounter::FormatFps(4.0f), " fps");
}

// Euler angles each in (-180, 180], the form a rotation of less than 90 degrees per axis was made from.
host::Vector3 SignedEulerAngles(host::Quaternion rotation) {
  const host::Vector3 angles = rotation.EulerAngles();
  // Brings 350 to -10 and leaves 180 as it is. Without this a small backward turn would count as
  // nearly a full one and spoil the magnitude.
  const auto signedAngle = [](float angle) { return angle > 180.0f ? angle - 360.0f : angle; };
  return {signedAngle(angles.x), signedAngle(angles.y), signedAngle(angles.z)};
}

// A rotator of a child "Gem", made inactive so that the test sets its fields before it is enabled.
class TweenRotatorTest : public SmallBehavioursTest {
 protected:
  TweenRotatorTest() {
    holder.SetActive(false);
    rotator = &holder.AddComponent<TweenRotator>();
    rotator->target = &gem.Transform();
  }
  // Compares rotations and not Euler angles, because one rotation can be written with different
  // angles once a turn has been added up several times.
  float DegreesFrom(host::Quaternion expected) const {
    return host::Quaternion::Angle(gem.Transform().LocalRotation(), expected);
  }

  // Must be declared before gem, which is created as its child.
  host::GameObject& holder = scene.CreateGameObject("Rotator");
  host::GameObject& gem = holder.CreateChild("Gem");
  TweenRotator* rotator = nullptr;
};

TEST_F(TweenRotatorTest, EachLoopTurnsTheTargetOnByTheSameEulerAnglesOfTheChosenSizeAtAnEvenPace) {
  // Equal limits fix the size of the turn at 40 degrees, so only its direction is left to chance.
  // The test reads that direction from the first loop and derives the later poses from it.
  rotator->tempoLimimts = {40.0f, 40.0f};
  // One loop is four frames, so the checks at 4, 5, 8 and 40 frames fall at 1, 1.25, 2 and 10
  // turns.
  rotator->singularRotationTime = 0.4f;
  holder.SetActive(true);

  engine.RunFrames(4);
  const host::Vector3 turn = SignedEulerAngles(gem.Transform().LocalRotation());
  EXPECT_NEAR(turn.Magnitude(), 40.0f, 0.05f) << "40 degrees times a unit vector";
  EXPECT_EQ(holder.Transform().LocalRotation(), host::Quaternion::Identity()) << "only the target turns";
  engine.RunFrames(1);
  EXPECT_LT(DegreesFrom(host::Quaternion::Euler(turn * 1.25f)), 0.05f) << "linear within the loop";
  engine.RunFrames(3);
  EXPECT_LT(DegreesFrom(host::Quaternion::Euler(turn * 2.0f)), 0.05f) << "the second loop adds the turn again";
  engine.RunFrames(32);
  EXPECT_LT(DegreesFrom(host::Quaternion::Euler(turn * 10.0f)), 0.05f) << "and so on, endlessly";
}

// Enables the rotator twelve times from the same resting pose, collects the size of each first
// loop, and checks that disabling restores the pose at once.
TEST_F(TweenRotatorTest, EveryEnableDrawsAnAngleBetweenTheLimitsAndDisablingTurnsTheTargetBack) {
  const host::Quaternion rest = host::Quaternion::Euler(0.0f, 30.0f, 0.0f);
  gem.Transform().SetLocalRotation(rest);
  rotator->tempoLimimts = {10.0f, 20.0f};
  rotator->singularRotationTime = 0.4f;
  std::vector<float> sizes;
  for (int enable = 0; enable < 12; ++enable) {
    holder.SetActive(true);
    engine.RunFrames(4);
    // From any pose the first loop ends on the drawn Euler angles.
    sizes.push_back(SignedEulerAngles(gem.Transform().LocalRotation()).Magnitude());
    holder.SetActive(false);
    EXPECT_EQ(gem.Transform().LocalRotation(), rest);
    // Runs on while disabled: a tween that was still alive would move the gem away from its rest.
    engine.RunFrames(3);
    EXPECT_EQ(gem.Transform().LocalRotation(), rest) << "the tween is gone";
  }
  for (const float size : sizes) {
    EXPECT_GE(size, 10.0f - 0.05f);
    EXPECT_LE(size, 20.0f + 0.05f);
  }
  // The same angle on every enable would give a spread of 0, so this shows that a new one is
  // drawn.
  EXPECT_GT(*std::max_element(sizes.begin(), sizes.end()) - *std::min_element(sizes.begin(), sizes.end()), 3.0f);
}

TEST_F(SmallBehavioursTest, SpinnerTurnsItsObjectBackwardsAboutTheVerticalAtItsTurnsPerSecondOfGameTime) {
  host::GameObject& base = scene.CreateGameObject("Base");
  // The tilted parent tells world from local rotation: if the spinner set its local rotation, the
  // world rotation checked below would carry the parent's tilt.
  base.Transform().SetRotation(host::Quaternion::Euler(20.0f, 45.0f, 0.0f));
  host::GameObject& top = base.CreateChild("Top");
  top.SetActive(false);
  auto& spinner = top.AddComponent<Spinner>();
  spinner.Speed = 0.25f;
  top.SetActive(true);
  // The starting angle is random, so the checks measure from it.
  const float start = spinner.m_angle;

  engine.Tick();
  EXPECT_NEAR(spinner.m_angle, start + 9.0f, 1e-3) << "a quarter turn a second: 9 degrees a frame of 0.1 s";
  EXPECT_EQ(top.Transform().Rotation(), host::Quaternion::Euler(0.0f, -spinner.m_angle, 0.0f))
      << "in the world, whatever its parent's rotation";
  engine.Time().SetTimeScale(0.5f);
  // At half the time scale a frame adds 4.5 degrees, so four frames add 18 to the 9 of the first
  // Tick and give 27.
  engine.RunFrames(4);
  EXPECT_NEAR(spinner.m_angle, start + 27.0f, 1e-3) << "half as fast at half the time scale";
}

TEST_F(SmallBehavioursTest, SpinnerStartsEachEnableAtARandomAngleOfTheWholeTurn) {
  host::GameObject& top = scene.CreateGameObject("Top");
  auto& spinner = top.AddComponent<Spinner>();
  std::vector<float> starts;
  for (int enable = 0; enable < 40; ++enable) {
    top.SetActive(false);
    top.SetActive(true);
    starts.push_back(spinner.m_angle);
  }
  EXPECT_GE(*std::min_element(starts.begin(), starts.end()), 0.0f);
  // Together with the check above 300, this asks for starts in both the first and the last sixth
  // of the turn; a start drawn from a narrower range would miss one of them.
  EXPECT_LT(*std::min_element(starts.begin(), starts.end()), 60.0f);
  EXPECT_LE(*std::max_element(starts.begin(), starts.end()), 360.0f);
  EXPECT_GT(*std::max_element(starts.begin(), starts.end()), 300.0f);
}

// The fill's anchors already span half the bar's width and its full height, 200 by 100. Copying
// the other rectangle's size delta would therefore give 350 by 140; to measure 150 by 40 the fill
// needs a size delta of (-50, -60).
TEST_F(SmallBehavioursTest, FillBarSizesItsFillToTheOtherRectangleWhateverTheFillsAnchors) {
  host::GameObject& canvasObject = scene.CreateGameObject("Canvas");
  canvasObject.AddComponent<host::ui::Canvas>();
  auto& bar = host::ui::RectTransform::Require(canvasObject.CreateChild("Bar"));
  bar.SetSizeDelta({400.0f, 100.0f});
  auto& delta = host::ui::RectTransform::Require(bar.GameObject().CreateChild("Delta"));
  delta.SetSizeDelta({150.0f, 40.0f});
  auto& fill = host::ui::RectTransform::Require(bar.GameObject().CreateChild("Fill"));
  fill.SetAnchorMin({0.0f, 0.0f});
  fill.SetAnchorMax({0.5f, 1.0f});
  fill.SetSizeDelta({0.0f, 0.0f});
  auto& fillBar = bar.GameObject().AddComponent<FillBar>();
  fillBar.fillRTR = &fill;
  fillBar.deltaRTR = &delta;

  fillBar.RecountFillRTR();

  EXPECT_EQ(fill.Rect().width, 150.0f);
  EXPECT_EQ(fill.Rect().height, 40.0f);
  EXPECT_EQ(fill.AnchorMax(), (host::Vector2{0.5f, 1.0f})) << "the anchors stay";
}

}  // namespace
