/*
 * Checks that an enemy's animation controller turns attack, hit, jump and death events into
 * animator triggers, and that death silences the rest. AnimatedEnemy builds a one-enemy level,
 * adds the controller, an optional animator and optional hit zones, and then runs one frame so
 * that the controller activates and subscribes. Tests cause an event and read the fired triggers,
 * which are cleared by the reading. Counting subscriptions before and after activation shows what
 * the controller listens to. The last test wires the same parts from a scene file instead of from
 * code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/battle/EnemyAnimationController.h"
#include "game/battle/EnemyTestSupport.h"
#include "game/player/AnimatorProbe.h"
#include "host/content/SceneFiles.h"
#include "support/GameEngine.h"

namespace {

using enemy_test::Enemy;
using enemy_test::EnemyLevel;
using enemy_test::ProbedEnemy;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An enemy's animator is given all five, so a wrongly fired trigger would show up in the result as
// well.
const std::vector<std::string> kEnemyTriggers = {"Attack", "Headshot", "Bodyshot", "Move", "Death"};

// Lets the tests wire the designer-set zones.
class WiredEnemyAnimation : public EnemyAnimationController {
 public:
  using EnemyAnimationController::bodyZone;
  using EnemyAnimationController::headZone;
};

// Counts the body hits it is handed instead of playing them.
class CountingBodyshots : public WiredEnemyAnimation {
 public:
  // Leaves the trigger unset, so an empty trigger list together with a count of 1 proves that this
  // override ran in place of the base handler.
  void HandleBodyshot() override { ++bodyshots; }
  int bodyshots = 0;
};

// Enemy "A" of a level, its animator on a "Model" child, and an animation controller on its root
// that finds the rest; first activated before the enemy's first decision.
template <class Controller = WiredEnemyAnimation>
struct AnimatedEnemy {
  explicit AnimatedEnemy(bool zonesSet = true, bool withAnimator = true) {
    // The controller already exists at this point but has not activated. The animator and zones
    // must be in place before the frame below, because that is when it looks for them and
    // subscribes.
    if (withAnimator) animator = &animation_test::AddAnimatedModel(enemy.GameObject(), kEnemyTriggers);
    if (zonesSet) {
      controller.headZone = &level.Head(enemy);
      controller.bodyZone = &level.Body(enemy);
    }
    // Taken before activation, so handlers that belong to the enemy itself or to the level are not
    // counted as the controller's.
    subscriptionsBefore = Subscriptions();
    level.Frames(1);
  }
  // Taking the triggers also clears them, so each call returns only what fired since the last one.
  // It needs an animator and must not be called on a unit built without one.
  std::vector<std::string> Fired() { return animation_test::TakeSetTriggers(*animator); }
  // On the five events the controller may follow.
  int Subscriptions() {
    return enemy.Shooter()->OnAttackStarted.Count() + level.Head(enemy).OnHitTaken.Count() +
           level.Body(enemy).OnHitTaken.Count() + enemy.Mover()->OnMoveStart.Count() + enemy.Health()->OnDied.Count();
  }
  int NewSubscriptions() { return Subscriptions() - subscriptionsBefore; }

  // The order of these members matters: the enemy is looked up in the level, and the controller is
  // added to the enemy's object. Both happen before the constructor's body runs.
  EnemyLevel level{Enemy("A", 0, 0)};
  ProbedEnemy& enemy = level.EnemyNamed("A");
  host::Animator* animator = nullptr;
  Controller& controller = enemy.GameObject().AddComponent<Controller>();
  int subscriptionsBefore = 0;
};

// One event and the exact triggers it should fire; an empty list means that nothing may fire.
struct EnemyEventCase {
  const char* name;
  bool zonesSet;
  std::function<void(EnemyLevel&, ProbedEnemy&)> act;
  std::vector<std::string> fired;
};

// GoogleTest finds this by its name and prints the case's name instead of the struct's raw bytes.
void PrintTo(const EnemyEventCase& c, std::ostream* os) { *os << c.name; }

class EnemyAnimationEventTest : public ::testing::TestWithParam<EnemyEventCase> {};

TEST_P(EnemyAnimationEventTest, FiresTheTriggerOfEachEventAtOnce) {
  const EnemyEventCase& c = GetParam();
  AnimatedEnemy<> unit(c.zonesSet);
  // No frame runs between the event and the check, so the trigger has to be set within the event's
  // own call.
  c.act(unit.level, unit.enemy);
  EXPECT_EQ(unit.Fired(), c.fired);
}

INSTANTIATE_TEST_SUITE_P(
    EnemyAnimation, EnemyAnimationEventTest,
    ::testing::Values(
        EnemyEventCase{"AttackStart", true, [](EnemyLevel&, ProbedEnemy& e) { e.MakeAShot(); }, {"Attack"}},
        EnemyEventCase{"HeadHit", true, [](EnemyLevel& l, ProbedEnemy& e) { l.Head(e).TakeHit(); }, {"Headshot"}},
        EnemyEventCase{"BodyHit", true, [](EnemyLevel& l, ProbedEnemy& e) { l.Body(e).TakeHit(); }, {"Bodyshot"}},
        EnemyEventCase{
            "OwnJump", true, [](EnemyLevel&, ProbedEnemy& e) { e.Mover()->TryMoveLegally(nullptr); }, {"Move"}},
        EnemyEventCase{"Death", true, [](EnemyLevel& l, ProbedEnemy& e) { l.Kill(e); }, {"Death"}},
        // The projectile's order: its damage first, then the zone's hit.
        EnemyEventCase{"KillingBodyHit",
                       true,
                       [](EnemyLevel& l, ProbedEnemy& e) {
                         // The damage kills the enemy first, so the zone's hit reaches a
                         // controller that has already played the death: only Death fires, with no
                         // Bodyshot after it.
                         l.Body(e).TakeDamage(100.0f);
                         l.Body(e).TakeHit();
                       },
                       {"Death"}},
        // The entity knows its head zone; the controller was given none.
        EnemyEventCase{"HitsWithoutZonesSet",
                       false,
                       [](EnemyLevel& l, ProbedEnemy& e) {
                         // Hits still happen on both zones, but the controller follows only the
                         // zones it was given and must not borrow the enemy's own.
                         l.Head(e).TakeHit();
                         l.Body(e).TakeHit();
                       },
                       {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EnemyAnimationTest, AfterDeathItsThrowsHitsAndJumpsPlayNothing) {
  AnimatedEnemy<> unit;
  // One handler each for attack start, head hit, body hit, move start and death.
  EXPECT_EQ(unit.NewSubscriptions(), 5);
  unit.level.Kill(unit.enemy);
  EXPECT_THAT(unit.Fired(), ElementsAre("Death"));
  unit.enemy.MakeAShot();
  unit.level.Head(unit.enemy).TakeHit();
  unit.level.Body(unit.enemy).TakeHit();
  unit.enemy.Mover()->MoveTo(host::Vector2Int{1, 0}, nullptr);
  // Without this check, silence could simply mean that the throw and the jump never took place.
  // Both are journaled at 2, as one frame was run during set-up.
  EXPECT_THAT(unit.level.journal, ElementsAre("A throws 2", "A jumps 2")) << "the events did happen";
  EXPECT_THAT(unit.Fired(), IsEmpty());
}

TEST(EnemyAnimationTest, AKnockbackJumpPlaysNoMoveButTheEnemysNextOwnJumpDoes) {
  AnimatedEnemy<> unit;
  const host::Vector2Int before = unit.level.HeldBy(unit.enemy);
  // A knockback of 1 moves the enemy one cell along y. The frames after it let that jump finish,
  // so the enemy is free to make its own.
  unit.level.Body(unit.enemy).TakeKnockback(1.0f);
  unit.level.Frames(6);
  EXPECT_EQ(unit.level.HeldBy(unit.enemy), (host::Vector2Int{before.x, before.y + 1})) << "knocked a lane back";
  EXPECT_THAT(unit.Fired(), IsEmpty());
  unit.enemy.Mover()->TryMoveLegally(nullptr);
  EXPECT_THAT(unit.Fired(), ElementsAre("Move"));
}

TEST(EnemyAnimationTest, AnEnemyWithoutAnAnimatorListensToNothingAndNeverFails) {
  AnimatedEnemy<> unit(true, false);
  // With nothing to drive, the controller leaves all five events alone, so none of the actions
  // below can reach a missing animator.
  EXPECT_EQ(unit.NewSubscriptions(), 0);
  unit.enemy.MakeAShot();
  unit.level.Head(unit.enemy).TakeHit();
  unit.enemy.Mover()->TryMoveLegally(nullptr);
  unit.level.Body(unit.enemy).TakeDamage(100.0f);
  unit.level.Frames(10);
  EXPECT_EQ(unit.level.game.log.Count(host::LogLevel::Error), 0);
}

TEST(EnemyAnimationTest, AKindThatOverridesAHandlerIsCalledInsteadOfTheEnemysOwn) {
  AnimatedEnemy<CountingBodyshots> unit;
  // Reaches the override through the subscription made at activation, so the handler has to be
  // called virtually.
  unit.level.Body(unit.enemy).TakeHit();
  EXPECT_EQ(unit.controller.bodyshots, 1);
  EXPECT_THAT(unit.Fired(), IsEmpty());
}

// A unit with no shooter and no mover, whose designer-set animator is on another object.
TEST(EnemyAnimationTest, TheSceneFilesAnimatorAndZonesAreTheOnesDriven) {
  test::GameEngine game;
  game.AddFile("scenes/Unit", R"({"scene": [
    {"name": "Puppet", "$id": "puppet", "components": [{"$type": "host::Animator", "parameters": [
      {"name": "Headshot", "type": "Trigger"}, {"name": "Bodyshot", "type": "Trigger"},
      {"name": "Death", "type": "Trigger"}]}]},
    {"name": "Unit", "$id": "unit", "components": [
      {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 1},
      {"$type": "HitZone"},
      {"$type": "EnemyAnimationController", "animator": {"$ref": "puppet"}, "headZone": {"$ref": "head"},
       "bodyZone": {"$ref": "unit"}}],
     "children": [
      {"name": "Head", "$id": "head", "components": [{"$type": "HitZone"}]},
      {"name": "Model", "components": [{"$type": "host::Animator"}]}]}]})");
  // Done before the load is requested, since the scene is read from a content file.
  host::content::RegisterSceneFiles(game.engine);
  game.engine.Scenes().LoadSceneAsync("scenes/Unit");
  game.engine.Tick();  // loads the scene
  game.engine.Tick();  // its first activation
  auto* health = game.engine.Scenes().FindObjectOfType<HealthSystemLogic::HealthSystem>();
  // Finds the first animator in the scene, and the file lists Puppet before the unit. The name
  // check below guards against picking up the one on the Model child.
  auto* puppet = game.engine.Scenes().FindObjectOfType<host::Animator>();
  ASSERT_NE(health, nullptr);
  ASSERT_EQ(puppet->GameObject().Name(), "Puppet");
  // Child 0 is the Head object, whose zone the file assigns as the head zone.
  health->GameObject().Child(0).GetComponent<HitZone>()->TakeHit();
  EXPECT_THAT(animation_test::TakeSetTriggers(*puppet), ElementsAre("Headshot"));
  // Here the hit comes before the fatal damage, so both triggers fire: the unit has a maximum
  // health of 1, and 1 point kills it. In the opposite order the hit would play nothing.
  health->GetComponent<HitZone>()->TakeHit();
  health->TakeDamage(1.0f);
  EXPECT_THAT(animation_test::TakeSetTriggers(*puppet), ElementsAre("Bodyshot", "Death"));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0) << "nothing reached the model's animator";
}

}  // namespace
