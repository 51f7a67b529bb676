/*
 * Checks how a hit zone on a child object passes damage to the health of its unit, and what it
 * reports on the way. Direct hits are scaled and carry the zone and a point. Damage over time runs
 * across engine frames of 0.1 s and arrives without a zone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "HealthTestSupport.h"
#include "game/health/HitZone.h"
#include "host/scene/Transform.h"

namespace {

class HitZoneTest : public ::testing::Test {
 protected:
  // The zone sits on its own child object, so tests can move or deactivate it apart from the
  // object that holds the health.
  HitZoneTest() : zone(unit.object.CreateChild("Head").AddComponent<HitZone>()) {
    zone.healthSystem = &unit.health;
    unit.health.SetMaxHealth(100.0f, true);
  }

  host::Engine& Engine() { return unit.fixture.engine; }

  test::HealthFixture unit;
  HitZone& zone;
};

TEST_F(HitZoneTest, DirectDamageIsScaledByTheMultiplier) {
  zone.incomingDmgMultiplier = 2.0f;
  zone.TakeDamage(15.0f);
  EXPECT_EQ(unit.health.CurrentHealth(), 70.0f);
}

TEST_F(HitZoneTest, DamageListenersLearnTheStruckZoneAndPointButNotForDamageOverTime) {
  std::vector<std::pair<HitZone*, host::Vector3>> heard;
  unit.health.OnDamaged.Add(&heard, [&](HealthAffectInfo& info) {
    heard.emplace_back(info.AffectZone(), info.AffectPosition());
    EXPECT_FALSE(info.IsVfxRequired());
  });
  zone.Transform().SetPosition({1, 2, 3});
  zone.TakeDamage(5.0f, {4, 5, 6});
  zone.TakeDamage(5.0f);
  // Lasts 0.01 s, less than a frame, so it yields a single tick, the third entry.
  zone.TakeDOT(1.0f, 0.01f);
  Engine().RunFrames(1);
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0], (std::pair<HitZone*, host::Vector3>{&zone, {4, 5, 6}}));
  EXPECT_EQ(heard[1], (std::pair<HitZone*, host::Vector3>{&zone, {1, 2, 3}})) << "without a point, the zone's own";
  EXPECT_EQ(heard[2].first, nullptr);
}

// A multiplier of 0 also shuts out damage over time, although a multiplier of 2 leaves it
// unscaled. The one "hit" comes from TakeHit; TakeDamage adds none here.
TEST_F(HitZoneTest, ImmuneZoneStillReportsEveryCallback) {
  zone.incomingDmgMultiplier = 0.0f;
  std::vector<std::string> heard;
  zone.OnHitTaken.Add(&heard, [&] { heard.push_back("hit"); });
  zone.OnStunTaken.Add(&heard, [&](float v) { heard.push_back("stun " + std::to_string(static_cast<int>(v))); });
  zone.OnFreezeTaken.Add(&heard, [&](float v) { heard.push_back("freeze " + std::to_string(static_cast<int>(v))); });
  zone.OnKnockbackTaken.Add(&heard, [&](float v) { heard.push_back("knock " + std::to_string(static_cast<int>(v))); });
  zone.TakeDamage(50.0f);
  zone.TakeDOT(10.0f, 3.0f);
  zone.TakeHit();
  zone.TakeStun(2.0f);
  zone.TakeFreeze(3.0f);
  zone.TakeKnockback(4.0f);
  Engine().RunFrames(40);
  EXPECT_EQ(unit.health.CurrentHealth(), 100.0f);
  EXPECT_THAT(heard, ::testing::ElementsAre("hit", "stun 2", "freeze 3", "knock 4"));
}

// 10 per second for 3 s takes 30, from 100 to 70; doubled, it would end at 40. One frame accounts
// for 10 x 0.1 = 1.
TEST_F(HitZoneTest, DamageOverTimeSumsToDpsTimesDurationUnscaledByTheMultiplier) {
  zone.incomingDmgMultiplier = 2.0f;
  zone.TakeDOT(10.0f, 3.0f);
  Engine().RunFrames(1);
  EXPECT_NEAR(unit.health.CurrentHealth(), 99.0f, 1e-4) << "the first tick lands at the end of the starting frame";
  Engine().RunFrames(40);
  EXPECT_NEAR(unit.health.CurrentHealth(), 70.0f, 1e-3);
}

TEST_F(HitZoneTest, StackedDamageOverTimeStopsRightAfterTheKillingTick) {
  unit.health.SetMaxHealth(10.0f, true);
  zone.TakeDOT(10.0f, 3.0f);
  zone.TakeDOT(10.0f, 3.0f);
  int damaged = 0;
  unit.health.OnDamaged.Add(&damaged, [&](HealthAffectInfo&) { ++damaged; });
  // Forty frames outlast both routines, which would tick about 60 times together if death did not
  // stop them.
  Engine().RunFrames(40);
  EXPECT_TRUE(unit.health.IsDead());
  // Five ticks each; the routine that ticked first in the killing frame ticks once more on the
  // dead health before it sees the death.
  EXPECT_EQ(damaged, 11);
}

// One tick lands before the zone is switched off. Switching it on again does not resume the
// routine, so health stays at 99.
TEST_F(HitZoneTest, DamageOverTimeStopsWhenTheZoneIsDeactivated) {
  zone.TakeDOT(10.0f, 3.0f);
  Engine().RunFrames(1);
  zone.GameObject().SetActive(false);
  zone.GameObject().SetActive(true);
  Engine().RunFrames(40);
  EXPECT_NEAR(unit.health.CurrentHealth(), 99.0f, 1e-4);
}

}  // namespace
