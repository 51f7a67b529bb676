/*
 * Pins down the rules of a health system: the order of its events, the limits at zero and at the
 * maximum, when death is recorded, and how temporary invulnerability ends. Most tests start from a
 * living unit with 10 of 10 health and an empty journal, act on it, and compare the journal or the
 * state with what is expected. Timed tests advance the engine by frames of 0.1 s.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HealthTestSupport.h"

namespace {

using ::testing::ElementsAre;

class HealthSystemTest : public ::testing::Test {
 protected:
  // Declared first because the two references below bind to its members.
  test::HealthFixture unit;
  HealthSystemLogic::HealthSystem& health = unit.health;
  std::vector<std::string>& journal = unit.journal;
};

// Builds its own engine, since the shared fixture has already run the first frame. Health is 0
// until that frame, even with the maximum set to 7.
TEST(HealthSystemStartTest, FirstActivationResetsToFullThenReportsInited) {
  test::TestEngine fixture;
  host::GameObject& object = fixture.engine.Scenes().CreateScene("Test").CreateGameObject("Unit");
  auto& health = object.AddComponent<HealthSystemLogic::HealthSystem>();
  health.SetMaxHealth(7.0f);
  std::vector<std::string> journal;
  health.OnHealthChanged.Add(&journal, [&] { journal.push_back("changed"); });
  health.OnInited.Add(&journal, [&] { journal.push_back("inited"); });
  EXPECT_EQ(health.CurrentHealth(), 0.0f);
  fixture.engine.Tick();
  EXPECT_EQ(health.CurrentHealth(), 7.0f);
  EXPECT_THAT(journal, ElementsAre("changed", "inited"));
}

// Health goes 10, 6, 2, 0. The third hit reports its full 4 although 2 were left, and a hit on the
// dead still raises damaged and changed.
TEST_F(HealthSystemTest, KillingHitRaisesDamagedDiedChangedAndLaterHitsNeverDieAgain) {
  health.TakeDamage(4.0f);
  health.TakeDamage(4.0f);
  EXPECT_EQ(health.CurrentHealth(), 2.0f);
  journal.clear();
  health.TakeDamage(4.0f);
  EXPECT_EQ(health.CurrentHealth(), 0.0f) << "never below zero";
  EXPECT_THAT(journal, ElementsAre("damaged 4", "died", "changed 0"));
  journal.clear();
  health.TakeDamage(4.0f);
  EXPECT_THAT(journal, ElementsAre("damaged 4", "changed 0"));
  EXPECT_TRUE(health.IsDead());
}

TEST_F(HealthSystemTest, ListenersOfTheKillingBlowSeeLoweredHealthButNotYetDead) {
  // Starts as true so that the test also fails if the listener is not called.
  bool deadDuringDamaged = true;
  health.OnDamaged.Add(&deadDuringDamaged, [&](HealthAffectInfo& info) {
    deadDuringDamaged = health.IsDead();
    EXPECT_EQ(info.TargetHealthSystem(), &health);
  });
  health.TakeDamage(10.0f);
  EXPECT_FALSE(deadDuringDamaged);
}

TEST_F(HealthSystemTest, LockedHealthIgnoresDamageAndLeavesTheRecordUntouched) {
  health.CanBeDamaged = false;
  HealthAffectInfo info(5.0f);
  health.TakeDamage(info);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(info.TargetHealthSystem(), nullptr);
  EXPECT_EQ(health.CurrentHealth(), 10.0f);
}

// From 7, a heal of 5 would give 12 and stops at 10. The same record is offered again after death
// and raises no event.
TEST_F(HealthSystemTest, HealingIsClampedAndRefusedWhenDead) {
  health.TakeDamage(3.0f);
  HealthAffectInfo heal(5.0f, host::Vector3{1, 2, 3});
  EXPECT_TRUE(heal.IsVfxRequired());
  health.TakeHeal(heal);
  EXPECT_EQ(health.CurrentHealth(), 10.0f);
  health.TakeMassiveDamage();
  journal.clear();
  health.TakeHeal(heal);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(health.CurrentHealth(), 0.0f);
}

// Death is decided while damage is taken, not by the value of health: forcing 0 leaves the unit
// alive, and a hit of 0 at that level kills it.
TEST_F(HealthSystemTest, ForcedZeroHealthIsAliveUntilTheNextDamageEvenOfZero) {
  health.ForcedSetHealth(0.0f, true);
  EXPECT_FALSE(health.IsDead());
  health.ForcedSetHealth(25.0f, true);
  EXPECT_EQ(health.CurrentHealth(), 10.0f);
  health.ForcedSetHealth(0.0f, false);
  health.TakeDamage(0.0f);
  EXPECT_TRUE(health.IsDead());
}

TEST_F(HealthSystemTest, ReviveAndResettingMaximumReportInOrder) {
  health.TakeMassiveDamage();
  journal.clear();
  health.Revive();
  EXPECT_THAT(journal, ElementsAre("changed 10", "revived"));
  EXPECT_FALSE(health.IsDead());
  journal.clear();
  // With a reset, the current health is raised before the change of the maximum is announced.
  health.SetMaxHealth(20.0f, true);
  EXPECT_THAT(journal, ElementsAre("changed 20", "max changed"));
  health.SetMaxHealth(5.0f, false);
  EXPECT_EQ(health.CurrentHealth(), 20.0f) << "without a reset the current health stays above the new maximum";
}

TEST_F(HealthSystemTest, InvulnerabilityRestartsOnASecondCallAndRunsOnGameTime) {
  health.MakeInvulnerable(2.0f);
  unit.fixture.engine.RunFrames(10);  // 1 s
  health.MakeInvulnerable(2.0f);
  // The first lock alone would have ended at 2.0 s, so a lock still held at 2.9 s proves that the
  // second call replaced it.
  unit.fixture.engine.RunFrames(19);  // 2.9 s after the first call
  EXPECT_FALSE(health.CanBeDamaged);
  unit.fixture.engine.Time().SetTimeScale(0.0f);
  unit.fixture.engine.RunFrames(50);
  EXPECT_FALSE(health.CanBeDamaged) << "a paused game keeps the lock";
  unit.fixture.engine.Time().SetTimeScale(1.0f);
  // Takes the second lock from 1.9 to 2.1 s of game time, just past its end.
  unit.fixture.engine.RunFrames(2);
  EXPECT_TRUE(health.CanBeDamaged);
  health.MakeInvulnerable(0.0f);
  EXPECT_TRUE(health.CanBeDamaged);
}

TEST_F(HealthSystemTest, DisablingEndsInvulnerabilityAtOnce) {
  health.MakeInvulnerable(5.0f);
  health.SetEnabled(false);
  EXPECT_TRUE(health.CanBeDamaged);
  health.SetEnabled(true);
  // Six seconds, longer than the cancelled lock of 5, show that enabling does not bring it back.
  unit.fixture.engine.RunFrames(60);
  EXPECT_TRUE(health.CanBeDamaged);
}

}  // namespace
