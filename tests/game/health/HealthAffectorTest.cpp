/*
 * Checks the components that change health over time and the one that shows effects for such
 * changes. Decay and healing act on a health system of 10 while frames of 0.1 s run, and the
 * results are read from the current health or from the fixture's journal. The effect tests build
 * their own scene with an object pool and send damage and heal records through the health system.
 * They then look at which pooled objects became active, where they stand and which way they face.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HealthTestSupport.h"
#include "game/health/HealthDecay.h"
#include "game/health/HealthHealer.h"
#include "game/health/HealthVfxHandler.h"
#include "game/uikit/ObjectPoolController.h"
#include "host/scene/Transform.h"
#include "support/GameEngine.h"

namespace {

using HealthSystemLogic::Affectors::HealthDecay;
using HealthSystemLogic::Affectors::HealthHealer;
using ::testing::ElementsAre;

class HealthAffectorTest : public ::testing::Test {
 protected:
  test::HealthFixture unit{10.0f};
  // The two references are shorthand into the fixture above and must stay declared after it, since
  // members are initialised in order.
  HealthSystemLogic::HealthSystem& health = unit.health;
  host::Engine& engine = unit.fixture.engine;
};

TEST_F(HealthAffectorTest, DecayKillsTenHealthAtFivePerSecondAfterTwoSecondsOfGameTimeAndDrainsOn) {
  auto& decay = unit.object.AddComponent<HealthDecay>();
  EXPECT_TRUE(decay.IsDecaying());
  // Five per second is 0.5 per frame: 19 frames take 9.5 and leave 0.5, and the twentieth kills.
  engine.RunFrames(19);
  EXPECT_FLOAT_EQ(health.CurrentHealth(), 0.5f);
  EXPECT_FALSE(health.IsDead());
  engine.RunFrames(1);
  EXPECT_TRUE(health.IsDead());
  unit.journal.clear();
  engine.RunFrames(1);
  EXPECT_THAT(unit.journal, ElementsAre("damaged 0.5", "changed 0")) << "the dead keep receiving the drain";
}

TEST_F(HealthAffectorTest, DecayStandsStillWhileTheGameIsPausedAndStopsWithItsListener) {
  auto& decay = unit.object.AddComponent<HealthDecay>();
  engine.Time().SetTimeScale(0.0f);
  // Ten unpaused frames would take 5 health, so an unchanged 10 shows that decay follows scaled
  // game time.
  engine.RunFrames(10);
  EXPECT_EQ(health.CurrentHealth(), 10.0f);
  // Time runs again before the component is destroyed, so the pause can no longer be what keeps
  // the health still.
  engine.Time().SetTimeScale(1.0f);
  host::Destroy(decay);
  engine.RunFrames(10);
  EXPECT_EQ(health.CurrentHealth(), 10.0f);
}

class HealthHealerTest : public HealthAffectorTest {
 protected:
  HealthHealerTest() {
    // Leaves 2 of 10 health, enough room for the heals counted below to take effect without
    // reaching the maximum. The journal is cleared afterwards so that this damage does not appear
    // in it.
    health.TakeDamage(8.0f);
    healer.HealAmount = 1;
    healer.HealByTime = true;
    unit.journal.clear();
  }
  // Matches the exact journal text, so it depends on the heal amount of 1 set in the constructor.
  int Heals() const { return static_cast<int>(std::count(unit.journal.begin(), unit.journal.end(), "healed 1")); }

  HealthHealer& healer = unit.object.AddComponent<HealthHealer>();
};

TEST_F(HealthHealerTest, RepeatedHealingHealsAtOnceThenOncePerInterval) {
  // The first heal happens inside the call, taking 2 to 3. Each of the next three frames adds one
  // more, up to 6.
  healer.StartHealing();
  EXPECT_EQ(health.CurrentHealth(), 3.0f);
  engine.RunFrames(3);
  EXPECT_EQ(health.CurrentHealth(), 6.0f);
  healer.StopHealing();
  EXPECT_FALSE(healer.IsHealing());
  engine.RunFrames(3);
  EXPECT_EQ(health.CurrentHealth(), 6.0f);
}

TEST_F(HealthHealerTest, StartingAgainRestartsWithAnImmediateHealAndOneRoutine) {
  healer.StartHealing();
  // Restarting replaces the running routine. Two immediate heals plus one in each of two frames
  // make 4; had the first routine kept running, the count would be 6.
  healer.StartHealing();
  EXPECT_EQ(Heals(), 2);
  engine.RunFrames(2);
  EXPECT_EQ(Heals(), 4) << "one heal per interval, not two";
}

TEST_F(HealthHealerTest, ADeadHealthIgnoresTheHeals) {
  healer.StartHealing();
  health.TakeMassiveDamage();
  engine.RunFrames(3);
  EXPECT_EQ(health.CurrentHealth(), 0.0f);
  // The healer does not watch for death: it keeps running, and it is the health that refuses the
  // heals.
  EXPECT_TRUE(healer.IsHealing());
}

TEST_F(HealthHealerTest, ASingleHealAsksForAVisualEffectAtTheHealth) {
  healer.HealByTime = false;
  unit.object.Transform().SetPosition({1, 2, 3});
  bool vfx = false;
  host::Vector3 at;
  // The record is inspected while the notification runs, and its values are copied out for the
  // checks below.
  health.OnHealed.Add(&vfx, [&](HealthAffectInfo& info) {
    vfx = info.IsVfxRequired();
    at = info.AffectPosition();
  });
  healer.StartHealing();
  // Further frames confirm that a single heal is not followed by others.
  engine.RunFrames(3);
  EXPECT_EQ(Heals(), 1);
  EXPECT_TRUE(vfx);
  EXPECT_EQ(at, (host::Vector3{1, 2, 3}));
}

// A unit at the origin with a visual-effect handler; the pool is found in the scene.
class HealthVfxHandlerTest : public ::testing::Test {
 protected:
  HealthVfxHandlerTest() {
    game.AddFile("templates/Spark", R"({"template": {"name": "Spark"}})");
    game.AddFile("pool/Spark", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData", "initCount": 1,
                                   "prefab": "templates/Spark"})");
    scene.CreateGameObject("Pool").AddComponent<Quillworks::ObjectPool::ObjectPoolController>();
    host::GameObject& object = scene.CreateGameObject("Unit");
    // The unit stays inactive until both effect kinds are set, so the handler does not start
    // without them.
    object.SetActive(false);
    health = &object.AddComponent<HealthSystemLogic::HealthSystem>();
    health->SetMaxHealth(10.0f);
    auto& handler = object.AddComponent<HealthSystemLogic::Listeners::HealthVfxHandler>();
    // Damage and heal share one kind whose pool starts with a single object, so a second effect
    // shown at the same time makes the pool provide another.
    handler._damageVfx = &Spark();
    handler._healVFX = &Spark();
    object.SetActive(true);
    engine.Tick();
  }
  const Quillworks::ObjectPool::PoolableObjectData& Spark() {
    return game.Load<Quillworks::ObjectPool::PoolableObjectData>("pool/Spark");
  }
  std::vector<host::GameObject*> ShownSparks() {
    std::vector<host::GameObject*> shown;
    // The pool's holder is expected as the second root, right behind the pool and ahead of the
    // unit. Creating another root before the pool would shift this index.
    host::GameObject& pooled = scene.Root(1);
    EXPECT_EQ(pooled.Name(), "[PooledObj]");
    for (std::size_t i = 0; i < pooled.ChildCount(); ++i) {
      // Idle objects remain children of the holder but are inactive, so the active flag tells
      // which effects are on show.
      if (pooled.Child(i).ActiveSelf()) shown.push_back(&pooled.Child(i));
    }
    return shown;
  }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  host::Scene& scene = engine.Scenes().CreateScene("Level");
  HealthSystemLogic::HealthSystem* health = nullptr;
};

TEST_F(HealthVfxHandlerTest, OnlyRecordsAskingForAnEffectGetOne) {
  // Plain damage asks for no effect, and the second record declines one explicitly. Together they
  // take 2 health, which leaves room for the heal to count.
  health->TakeDamage(1.0f);
  HealthAffectInfo quiet(1.0f, {5, 0, 0}, false);
  health->TakeDamage(quiet);
  EXPECT_TRUE(ShownSparks().empty());
  // A heal record asks for an effect unless told otherwise. Its position of (7, 0, 0) is ignored
  // in favour of the unit's, the origin.
  HealthAffectInfo heal(1.0f, {7, 0, 0});
  health->TakeHeal(heal);
  ASSERT_EQ(ShownSparks().size(), 1u);
  EXPECT_EQ(ShownSparks()[0]->Transform().Position(), host::Vector3::Zero()) << "heals show at the health";
}

TEST_F(HealthVfxHandlerTest, ADamageEffectAtTheHitFacesTheDealerOrAwayFromTheUnit) {
  host::GameObject& dealer = scene.CreateGameObject("Dealer");
  dealer.Transform().SetPosition({0, 0, 10});
  // The direction from the hit to the dealer is (0, 0, 10) - (0, 0, 2), which normalises to (0, 0,
  // 1).
  HealthAffectInfo dealt(1.0f, {0, 0, 2}, &dealer, true);
  health->TakeDamage(dealt);
  // With no dealer, the direction runs from the unit at the origin to the hit at (3, 0, 0), giving
  // (1, 0, 0).
  HealthAffectInfo anonymous(1.0f, {3, 0, 0}, true);
  health->TakeDamage(anonymous);
  const std::vector<host::GameObject*> sparks = ShownSparks();
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0]->Transform().Position(), (host::Vector3{0, 0, 2}));
  EXPECT_LT(host::Vector3::Distance(sparks[0]->Transform().Forward(), {0, 0, 1}), 1e-4f);
  EXPECT_EQ(sparks[1]->Transform().Position(), (host::Vector3{3, 0, 0}));
  EXPECT_LT(host::Vector3::Distance(sparks[1]->Transform().Forward(), {1, 0, 0}), 1e-4f);
}

TEST_F(HealthVfxHandlerTest, AnEffectKindWithoutTemplateShowsNothingAndTheChangeGoesThrough) {
  auto* handler = health->GetComponent<HealthSystemLogic::Listeners::HealthVfxHandler>();
  // Both changes request an effect that cannot be made. Health still goes 10 - 2 + 1 = 9, nothing
  // is thrown, and each failed effect logs one error, two in all.
  handler->_damageVfx = &game.KindWithoutTemplate<Quillworks::ObjectPool::PoolableObjectData>(
      "pool/Hollow", "Quillworks::ObjectPool::PoolableObjectData");
  handler->_healVFX = handler->_damageVfx;
  HealthAffectInfo dealt(2.0f, {0, 0, 2}, true);
  EXPECT_NO_THROW(health->TakeDamage(dealt));
  HealthAffectInfo heal(1.0f, {0, 0, 0});
  EXPECT_NO_THROW(health->TakeHeal(heal));
  EXPECT_EQ(health->CurrentHealth(), 9.0f);
  EXPECT_TRUE(ShownSparks().empty());
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 2);
}

}  // namespace
