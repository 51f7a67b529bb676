/*
 * Checks the shooter's cycle of charge and throw through direct calls, without the pointer.
 * StartAttack begins a charge, engine frames of 0.1 s raise the power, and Shoot turns the power
 * into a lane depth, throws and begins a cooldown; Interrupt drops the charge with neither throw
 * nor cooldown. The rig's shooter gathers the targets and kinds of its throws, which the tests
 * read afterwards. The last group follows a change of projectile kind, which takes effect at once
 * when idle but otherwise waits for a throw to end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PlayerTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rig's shooter, with the given settings, charged and released through direct calls.
class ShooterFixture : public player_test::PlayerRig {
 public:
  explicit ShooterFixture(const std::string& shooterFields = "") : PlayerRig(shooterFields) {}

  // Holds for `frames` frames of 0.1 s, then releases.
  void HoldAndRelease(int frames) {
    // During a cooldown this starts no charge and the Shoot below throws nothing, so leave three
    // frames between one throw and the next hold.
    shooter->StartAttack();
    engine.RunFrames(frames);
    shooter->Shoot();
  }
  // Needs at least one throw, since back() on an empty vector is undefined.
  float LastDepth() const { return shooter->targets.back().z; }
};

class PlayerShooterTest : public ::testing::Test, public ShooterFixture {};

// The rig has three enemy lanes. The power is counted in lanes, so this cap decides the expected
// values of the tests below.
TEST_F(PlayerShooterTest, TheMaximumPowerIsTheEnemyLaneCount) { EXPECT_EQ(shooter->MaxPower(), 3); }

struct HoldCase {
  const char* name;
  int frames;
  float power;
  float depth;
};

class PlayerShooterHoldTest : public ::testing::TestWithParam<HoldCase>, public ShooterFixture {};

TEST_P(PlayerShooterHoldTest, HoldingChargesAtTheRateUpToTheLaneCountAndThrowsToTheLaneItSelects) {
  const HoldCase& hold = GetParam();
  shooter->StartAttack();
  engine.RunFrames(hold.frames);
  // The power is a sum of float steps, so it is compared with a tolerance.
  EXPECT_NEAR(shooter->AccumulatedPower(), hold.power, 1e-5);
  shooter->Shoot();
  EXPECT_THAT(shooter->targets, ElementsAre(host::Vector3{0.5f, 1, hold.depth}));
  EXPECT_EQ(shooter->AccumulatedPower(), 0.0f);
  EXPECT_FALSE(shooter->IsCharging());
}

// At 2 per second and 0.1 s a frame, 6 frames give 1.2 and 13 give 2.6. 30 frames would give 6,
// but the power stops at 3.
INSTANTIATE_TEST_SUITE_P(Holds, PlayerShooterHoldTest,
                         ::testing::Values(HoldCase{"FirstLane", 6, 1.2f, 10}, HoldCase{"LastLane", 13, 2.6f, 14},
                                           HoldCase{"HeldAtTheMaximum", 30, 3.0f, 14}),
                         [](const ::testing::TestParamInfo<HoldCase>& param) { return param.param.name; });

struct PowerCase {
  const char* name;
  float power;
  float depth;
};

class PlayerShooterPowerTest : public ::testing::TestWithParam<PowerCase>, public ShooterFixture {};

TEST_P(PlayerShooterPowerTest, ThePowerRoundsToALaneWithHalvesToEvenAndNoLowerBound) {
  // The charge runs for no frames; Shoot takes the power as an argument in place of the
  // accumulated one, which allows exact halves.
  shooter->StartAttack();
  shooter->Shoot(GetParam().power);
  EXPECT_EQ(LastDepth(), GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(Powers, PlayerShooterPowerTest,
                         ::testing::Values(PowerCase{"TapBeforeTheFirstLane", 0.3f, 8},
                                           PowerCase{"OneAndAHalfToTheFirstLane", 1.5f, 10},
                                           PowerCase{"TwoAndAHalfToTheThirdLane", 2.5f, 14},
                                           PowerCase{"AboveTheMaximumToTheLastLane", 4.6f, 14}),
                         [](const ::testing::TestParamInfo<PowerCase>& param) { return param.param.name; });

class PlayerShooterBounceTest : public ::testing::Test, public ShooterFixture {
 protected:
  // A rate of 10 at 0.1 s a frame adds one unit per frame, so the powers come out as whole
  // numbers.
  PlayerShooterBounceTest() : ShooterFixture(R"(, "isReversabe": true, "chargeRate": 10)") {}
};

TEST_F(PlayerShooterBounceTest, InBouncingModeThePowerRisesToTheMaximumFallsToZeroAndRisesAgain) {
  std::vector<float> powers;
  shooter->StartAttack();
  for (int i = 0; i < 9; ++i) {
    engine.Tick();
    powers.push_back(shooter->AccumulatedPower());
  }
  // 3 and 0 appear twice because the frame that would pass an end stays on it, and the one after
  // it is the first to move back.
  EXPECT_THAT(powers, ElementsAre(1, 2, 3, 3, 2, 1, 0, 0, 1));
}

TEST_F(PlayerShooterTest, EachWholeNumberThePowerReachesPlaysOneMinorHaptic) {
  // At 2 per second the power passes 1 and 2 and reaches 3 after 15 frames. Neither the five
  // frames held there nor the reset to 0 adds a haptic.
  HoldAndRelease(20);
  EXPECT_EQ(MinorHaptics(), 3);
}

TEST_F(PlayerShooterTest, AThrowResetsThePowerBeforeItsFiredAndCompleteNotifications) {
  std::vector<std::string> heard;
  shooter->OnCurrentPowerChanged.Add(&heard, [&](float power) {
    // Charging frames report their power here too; keeping just 0 leaves the reset alone in the
    // list.
    if (power == 0.0f) heard.push_back("reset");
  });
  shooter->OnAttackStarted.Add(&heard, [&] { heard.push_back("started"); });
  shooter->OnChargeBegun.Add(&heard, [&] { heard.push_back("begun"); });
  shooter->OnAttackFired.Add(&heard, [&] { heard.push_back("fired"); });
  shooter->OnAttackComplete.Add(&heard, [&] { heard.push_back("complete"); });
  HoldAndRelease(2);
  // Listeners to OnAttackFired can count on the reset having been announced before they are
  // called.
  EXPECT_THAT(heard, ElementsAre("started", "begun", "reset", "fired", "complete"));
}

TEST_F(PlayerShooterTest, AReleaseBeforeTheWindUpEndsStillEndsTheWindUpLater) {
  int windups = 0;
  shooter->OnWindupEnd.Add(&windups, [&] { ++windups; });
  // One frame held and one after the release make 0.2 s, still inside the wind-up; the third frame
  // ends it. A release does not cancel that timer.
  HoldAndRelease(1);
  engine.Tick();
  EXPECT_EQ(windups, 0);
  engine.Tick();
  EXPECT_EQ(windups, 1);
}

TEST_F(PlayerShooterTest, AnInterruptCancelsTheChargeAndItsWindUpAndStartsNoCooldown) {
  int windups = 0;
  shooter->OnWindupEnd.Add(&windups, [&] { ++windups; });
  shooter->StartAttack();
  engine.RunFrames(2);
  // At 0.2 s the wind-up is still pending, so the five frames below would show its end had the
  // interrupt left it running.
  shooter->Interrupt();
  EXPECT_EQ(shooter->AccumulatedPower(), 0.0f);
  // With the charge gone, a release must throw nothing.
  shooter->Shoot();
  engine.RunFrames(5);
  EXPECT_EQ(windups, 0);
  EXPECT_THAT(shooter->targets, IsEmpty());
  shooter->StartAttack();
  EXPECT_TRUE(shooter->IsCharging());
}

TEST_F(PlayerShooterTest, AfterAThrowNoChargeStartsUntilTheCooldownHasPassed) {
  HoldAndRelease(2);
  engine.RunFrames(2);
  // 0.2 s after the throw is too early; one more frame makes 0.3 s, and the same call succeeds.
  shooter->StartAttack();
  EXPECT_FALSE(shooter->IsCharging());
  engine.Tick();
  shooter->StartAttack();
  EXPECT_TRUE(shooter->IsCharging());
}

// When a change of kind asked for at one moment reaches the throws.
struct KindCase {
  const char* name;
  // A plain function pointer, so the lambdas below must not capture; what they need comes through
  // the fixture.
  void (*scenario)(ShooterFixture&);
  std::vector<std::string> thrown;
};

class PlayerShooterKindTest : public ::testing::TestWithParam<KindCase>, public ShooterFixture {};

TEST_P(PlayerShooterKindTest, AKindChangeDuringAChargeWaitsForTheEndOfAThrow) {
  GetParam().scenario(*this);
  std::vector<std::string> thrown;
  // Pool pointers become names so that a failure can be read. A kind other than Bomb is written as
  // Stone.
  for (const ProjectilePoolData* kind : shooter->kinds) thrown.push_back(kind == Kind("Bomb") ? "Bomb" : "Stone");
  EXPECT_EQ(thrown, GetParam().thrown);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerShooterKindTest,
                         ::testing::Values(KindCase{"WhileIdleAtOnce",
                                                    [](ShooterFixture& rig) {
                                                      rig.shooter->ChangeProjectile(rig.Kind("Bomb"));
                                                      rig.HoldAndRelease(2);
                                                    },
                                                    {"Bomb"}},
                                           KindCase{"WhileChargingForTheNextThrow",
                                                    [](ShooterFixture& rig) {
                                                      rig.shooter->StartAttack();
                                                      // The running charge keeps Stone, and Bomb waits
                                                      // until that throw has ended.
                                                      rig.shooter->ChangeProjectile(rig.Kind("Bomb"));
                                                      rig.shooter->Shoot();
                                                      // Lets the cooldown pass; without it the second hold
                                                      // would start no charge and the list would have one
                                                      // entry.
                                                      rig.engine.RunFrames(3);
                                                      rig.HoldAndRelease(2);
                                                    },
                                                    {"Stone", "Bomb"}},
                                           KindCase{"DuringAnInterruptedChargeAfterTheNextThrow",
                                                    [](ShooterFixture& rig) {
                                                      rig.shooter->StartAttack();
                                                      rig.shooter->ChangeProjectile(rig.Kind("Bomb"));
                                                      // An interrupt is not the end of a throw, so the
                                                      // waiting Bomb is not taken up here and the next
                                                      // throw is still Stone. The hold can follow at once
                                                      // because an interrupt leaves no cooldown.
                                                      rig.shooter->Interrupt();
                                                      rig.HoldAndRelease(2);
                                                      rig.engine.RunFrames(3);
                                                      rig.HoldAndRelease(2);
                                                    },
                                                    {"Stone", "Bomb"}}),
                         [](const ::testing::TestParamInfo<KindCase>& param) { return param.param.name; });

}  // namespace
