/*
 * Checks how the player's unit reacts to stuns, hits and death. Calls on the hit zones go in, and
 * the results are read from the shooter, the health, the counts of defeats and vibrations, and a
 * journal of stun notifications. Journal entries carry a frame number, so these tests advance time
 * through Frames and not through the engine directly. A frame lasts 0.1 s, which makes a 2 s stun
 * 20 frames long.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PlayerTestSupport.h"

namespace {

using ::testing::ElementsAre;

// Journals the unit's stun notifications with the frame they came in.
class PlayerEntityTest : public ::testing::Test, public player_test::PlayerRig {
 protected:
  PlayerEntityTest() {
    player->OnStunTaken.Add(this, [this] { journal.push_back("stun " + std::to_string(frame)); });
    player->OnStunEnd.Add(this, [this] { journal.push_back("end " + std::to_string(frame)); });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Counted before the tick, so an event raised inside the third tick is marked 3, and so is
      // one the test raises right after it.
      ++frame;
      engine.Tick();
    }
  }
  // A projectile hit: its direct damage, then the zone's hit notification.
  void Hit(HitZone& zone, float damage) {
    // The order matters: a killing blow is dealt with before the hit notification arrives.
    zone.TakeDamage(damage);
    zone.TakeHit();
  }

  std::vector<std::string> journal;
  int frame = 0;
};

TEST_F(PlayerEntityTest, AStunWhileChargingCancelsTheChargeAndEndsTwoSecondsOfGameTimeLater) {
  shooter->StartAttack();
  Frames(3);
  Body().TakeStun(2.0f);
  EXPECT_FALSE(shooter->IsCharging());
  EXPECT_EQ(shooter->AccumulatedPower(), 0.0f);
  // Stunned at frame 3, the unit is due to recover at 3 + 20 = 23; after these 19 frames the count
  // is 22 and no end may have come.
  Frames(19);
  EXPECT_THAT(journal, ElementsAre("stun 3"));
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("stun 3", "end 23"));
}

TEST_F(PlayerEntityTest, AStunEndsTheDragBeforeItIsAnnouncedAndTheUnitStopsWhereItIs) {
  draggable->OnMovementEnd.Add(this, [this] { journal.push_back("drag ends " + std::to_string(frame)); });
  Press(3.0f);  // the grip heads for x = 3 and covers half the way in this frame
  const float gripX = Grip().Position().x;
  // The grip starts at x = 1 and half the way to 3 is 2, so the drag is still under way when the
  // stun comes.
  ASSERT_LT(gripX, 2.9f);

  Body().TakeStun(2.0f);
  Frames(5);

  EXPECT_THAT(journal, ElementsAre("drag ends 0", "stun 0"));
  EXPECT_EQ(Grip().Position().x, gripX);
}

TEST_F(PlayerEntityTest, AStunTakenDuringAnotherEndsOnItsOwnTimer) {
  Head().TakeStun(2.0f);
  Frames(10);
  Body().TakeStun(2.0f);
  Frames(20);
  // The timers run side by side: 0 + 20 = 20 and 10 + 20 = 30. The second stun neither extends nor
  // replaces the first.
  EXPECT_THAT(journal, ElementsAre("stun 0", "stun 10", "end 20", "end 30"));
}

TEST_F(PlayerEntityTest, DyingWhileStunnedEndsNoStunInterruptsTheShooterAndDeclaresOneDefeat) {
  Body().TakeStun(2.0f);
  Frames(5);
  shooter->StartAttack();
  Hit(Body(), 10.0f);
  // The health is 10, so the first hit already kills; this one strikes a dead player and must not
  // declare a second defeat.
  Hit(Body(), 10.0f);
  // Runs well past frame 20, where the stun would have ended had the player lived.
  Frames(30);
  EXPECT_TRUE(Health().IsDead());
  EXPECT_FALSE(shooter->IsCharging());
  EXPECT_THAT(journal, ElementsAre("stun 0"));
  EXPECT_EQ(endGame->defeats, 1);
}

TEST_F(PlayerEntityTest, AKillingHitDeclaresTheDefeatBeforeItsVibration) {
  // The head doubles damage, so 5 * 2 empties the health of 10.
  Hit(Head(), 5.0f);
  EXPECT_EQ(Health().CurrentHealth(), 0.0f);
  EXPECT_EQ(endGame->heavyImpactsAtDefeat, 0);
  EXPECT_EQ(HeavyImpacts(), 1);
}

TEST_F(PlayerEntityTest, EveryHitOnALinkedZoneVibratesButDamageOverTimeDoesNot) {
  Body().TakeHit();
  Head().TakeHit();
  EXPECT_EQ(HeavyImpacts(), 2);
  Body().TakeDOT(1.0f, 1.0f);
  Frames(12);
  // 10 - 1 = 9 proves that the damage arrived, so the unchanged vibration count is not for want of
  // damage.
  EXPECT_NEAR(Health().CurrentHealth(), 9.0f, 1e-5);
  EXPECT_EQ(HeavyImpacts(), 2);
}

TEST_F(PlayerEntityTest, AZoneInactiveAtTheFirstActivationIsNeverLinked) {
  // Zones are linked once, at the first activation; switching one on afterwards does not make up
  // for it.
  Spare().GameObject().SetActive(true);
  Spare().TakeHit();
  Spare().TakeStun(1.0f);
  EXPECT_EQ(HeavyImpacts(), 0);
  EXPECT_THAT(journal, ::testing::IsEmpty());
}

TEST_F(PlayerEntityTest, FreezeAndKnockbackLeaveThePlayerAsItIs) {
  const host::Vector3 before = player->Transform().Position();
  shooter->StartAttack();
  Body().TakeFreeze(2.0f);
  Body().TakeKnockback(5.0f);
  EXPECT_TRUE(shooter->IsCharging());
  EXPECT_EQ(player->Transform().Position(), before);
  EXPECT_THAT(journal, ::testing::IsEmpty());
}

}  // namespace
