/*
 * Checks that events of the player set the matching animator triggers. Setup order matters: the
 * rig builds the player, the controller is added, then the animated model, and the first engine
 * tick lets the controller find its parts and subscribe. A test then causes an event through the
 * input, a hit zone, the health or the shooter, and Fired reads and clears the triggers.
 * Subscription counts from before and after that tick show whether the controller listens at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/player/AnimatorProbe.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerTestSupport.h"

namespace {

using player_test::PlayerRig;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The player's unit with its animator on a "Model" child and a controller with no references set
// on its root; first activated.
struct AnimatedPlayer {
  explicit AnimatedPlayer(bool withAnimator = true) {
    if (withAnimator) {
      animator = &animation_test::AddAnimatedModel(rig.player->GameObject(), {"Aiming", "Throwing", "Stun", "Death"});
    }
    // Taken before the first tick, so listeners the rig already has drop out and the difference is
    // what activation added.
    subscriptionsBefore = Subscriptions();
    rig.engine.Tick();
  }
  // Needs an animator, so it must not be called on a player built with false. The result follows
  // the declared order Aiming, Throwing, Stun, Death, not the order in time.
  std::vector<std::string> Fired() { return animation_test::TakeSetTriggers(*animator); }
  // On the four events the controller follows.
  int Subscriptions() {
    return rig.shooter->OnAttackStarted.Count() + rig.shooter->OnAttackFired.Count() + rig.Health().OnDied.Count() +
           rig.player->OnStunTaken.Count();
  }
  int NewSubscriptions() { return Subscriptions() - subscriptionsBefore; }
  // Straight through the shooter, so it throws whatever the input and the unit's state.
  void ThrowAnyway() {
    // Shoot throws nothing without a charge, so one is begun first.
    rig.shooter->StartAttack();
    rig.shooter->Shoot();
  }

  PlayerRig rig;
  host::Animator* animator = nullptr;
  // Must stay after rig, whose player it uses. Member initialisers run before the constructor's
  // body, so the controller exists before the model and can find the animator no earlier than the
  // first tick.
  PlayerAnimationController& controller = rig.player->GameObject().AddComponent<PlayerAnimationController>();
  int subscriptionsBefore = 0;
};

struct PlayerEventCase {
  const char* name;
  std::function<void(PlayerRig&)> act;
  std::vector<std::string> fired;
};

// Without this, googletest would print a failing case as raw bytes.
void PrintTo(const PlayerEventCase& c, std::ostream* os) { *os << c.name; }

class PlayerAnimationEventTest : public ::testing::TestWithParam<PlayerEventCase> {};

TEST_P(PlayerAnimationEventTest, FindsTheUnitsPartsAndFiresTheTriggerOfEachEvent) {
  const PlayerEventCase& c = GetParam();
  AnimatedPlayer player;
  EXPECT_EQ(player.NewSubscriptions(), 4);
  c.act(player.rig);
  EXPECT_EQ(player.Fired(), c.fired);
}

// BodyHit expects no trigger, as a hit alone is not animated. The damage of 100 in Death is far
// more than the player's health.
INSTANTIATE_TEST_SUITE_P(
    PlayerAnimation, PlayerAnimationEventTest,
    ::testing::Values(PlayerEventCase{"Press", [](PlayerRig& r) { r.Press(0.0f); }, {"Aiming"}},
                      PlayerEventCase{"PressAndRelease",
                                      [](PlayerRig& r) {
                                        r.Press(0.0f);
                                        r.Release(0.0f);
                                      },
                                      {"Aiming", "Throwing"}},
                      PlayerEventCase{"Stun", [](PlayerRig& r) { r.Body().TakeStun(1.0f); }, {"Stun"}},
                      PlayerEventCase{"BodyHit", [](PlayerRig& r) { r.Body().TakeHit(); }, {}},
                      PlayerEventCase{"Death", [](PlayerRig& r) { r.Health().TakeDamage(100.0f); }, {"Death"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PlayerAnimationTest, AfterDeathAStunOrAThrowSetsNoTrigger) {
  AnimatedPlayer player;
  player.rig.Health().TakeDamage(100.0f);
  // Reading also resets Death, so the last check sees just what came after it.
  EXPECT_THAT(player.Fired(), ElementsAre("Death"));
  player.rig.Body().TakeStun(1.0f);
  player.ThrowAnyway();
  EXPECT_EQ(player.rig.shooter->targets.size(), 1u) << "the throw did happen";
  EXPECT_THAT(player.Fired(), IsEmpty());
}

TEST(PlayerAnimationTest, APlayerWithoutAnAnimatorListensToNothingAndNeverFails) {
  AnimatedPlayer player(false);
  EXPECT_EQ(player.NewSubscriptions(), 0);
  player.rig.Press(0.0f);
  player.rig.Release(0.0f);
  player.rig.Body().TakeStun(1.0f);
  player.rig.Health().TakeDamage(100.0f);
  // 12 frames of 0.1 s outlast the 1 s stun, so a late reaction to any of the events would be
  // caught as well.
  player.rig.engine.RunFrames(12);
  EXPECT_EQ(player.rig.shooter->targets.size(), 1u);
  EXPECT_EQ(player.rig.game.log.Count(host::LogLevel::Error), 0);
}

}  // namespace
