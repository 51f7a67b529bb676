/*
 * Pins down the order and timing of an enemy's loop of throws, jumps and waits, and how hits,
 * stuns, knockbacks, death and disabling interrupt it. The tests build a level from enemy JSON,
 * act on an enemy's body or head, advance the frames and mostly compare the journal, whose lines
 * read "name action frame". A frame lasts 0.1 s, and the journal's number is one more than the
 * frames the test has run: a stun taken after Frames(2) is written as 3. The expected frames
 * depend on the timings in kQuick, so changing those means recalculating them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/EnemyEntityBase.h"
#include "game/battle/EnemyTestSupport.h"
#include "host/scene/Transform.h"

namespace {

using enemy_test::Enemy;
using enemy_test::EnemyLevel;
using enemy_test::ProbedEnemy;
using host::Vector2Int;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;

using enemy_test::kQuick;

// The journal without its frames.
std::vector<std::string> Actions(const std::vector<std::string>& journal) {
  std::vector<std::string> actions;
  // Cuts at the last space, so "A jumps 14" becomes "A jumps" while "A stun ends 16" keeps its
  // inner spaces.
  for (const std::string& line : journal) actions.push_back(line.substr(0, line.rfind(' ')));
  return actions;
}

// The gaps show the timings used throughout: 9 frames from a throw to the next decision (5 to 14),
// 5 frames in the air (14 to 19) and 2 frames of waiting after the landing (19 to 21).
TEST(EnemyEntityTest, DecidesAfterItsStartDelayAndWaitsAfterEachThrowEndsAndEachJumpLands) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick));
  level.Frames(28);
  EXPECT_THAT(level.journal, ElementsAre("A throws 5", "A jumps 14", "A lands 19", "A throws 21"));
}

struct PatternCase {
  const char* name;
  int throwsBeforeJump;
  // Fills the grid, so that a jump that is due finds no free cell.
  bool boxedIn;
  std::vector<std::string> actions;
};

class EnemyBehaviourPatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(EnemyBehaviourPatternTest, ThrowsAsManyTimesAsSetBeforeEachJump) {
  const PatternCase& c = GetParam();
  EnemyLevel level(Enemy("A", 0, 0, kQuick + R"(, "throwsBeforeJump": )" + std::to_string(c.throwsBeforeJump)));
  // Has to happen before the first frames, since the enemy looks for a free neighbour when it
  // decides.
  if (c.boxedIn) level.FillGrid();
  level.Frames(44);
  EXPECT_THAT(Actions(level.journal), ::testing::ElementsAreArray(c.actions));
}

// The 44 frames reach journal frame 45. One throw per jump gives throws at 5, 21 and 37 with jumps
// at 14 and 30, and the next jump at 46 falls outside. Two throws per jump give throws at 5, 14,
// 30 and 39 around a jump at 23. Boxed in, the enemy throws in place of each jump, every 9 frames
// from 5 to 41.
INSTANTIATE_TEST_SUITE_P(
    EnemyBehaviour, EnemyBehaviourPatternTest,
    ::testing::Values(
        PatternCase{
            "OneThrow", 1, false, {"A throws", "A jumps", "A lands", "A throws", "A jumps", "A lands", "A throws"}},
        PatternCase{"TwoThrows", 2, false, {"A throws", "A throws", "A jumps", "A lands", "A throws", "A throws"}},
        PatternCase{"NoFreeNeighbour", 1, true, {"A throws", "A throws", "A throws", "A throws", "A throws"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EnemyEntityTest, EveryWaitAfterAnActionLiesWithinTheDelayRangeBothEndsIncluded) {
  EnemyLevel level(Enemy("A", 0, 0));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  std::vector<float> waits;
  // The sequence present before the first frame counts as already seen, so it is not measured as a
  // wait after an action.
  host::tween::Sequence last = enemy.logicSeq;
  for (int i = 0; i < 400; ++i) {
    level.Frames(1);
    // A wait is recorded once, in the frame where a different, active sequence appears; later
    // frames of the same wait are skipped.
    if (enemy.logicSeq == last || !enemy.logicSeq.IsActive()) continue;
    last = enemy.logicSeq;
    waits.push_back(enemy.logicSeq.Duration());
  }
  // An empty list would satisfy the range check below, so enough waits must have been collected
  // first.
  ASSERT_GE(waits.size(), 20u);
  EXPECT_THAT(waits, Each(AllOf(Ge(0.25f), Le(0.5f))));
  // Shows that the waits vary; a constant delay inside the range would pass the check above.
  EXPECT_NE(*std::min_element(waits.begin(), waits.end()), *std::max_element(waits.begin(), waits.end()));
}

// The hit comes before the first decision at 5, which is then a jump although three throws are
// due. The jump uses up the wish but leaves the throw counter at 3.
TEST(EnemyEntityTest, AHitMakesTheNextDecisionAJumpWhateverThrowsAreLeft) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick + R"(, "isMovesAfterHit": true, "throwsBeforeJump": 3)"));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.Body(enemy).TakeHit();
  level.Frames(10);
  EXPECT_THAT(level.journal, ElementsAre("A jumps 5", "A lands 10"));
  EXPECT_EQ(enemy.throwsToMove, 3);
  EXPECT_FALSE(enemy.isMovementWantedBecauseHit);
}

// Both decisions, at 5 and 14, want a jump and fall back to a throw. The counter stays at 3 and
// the wish stays set, so a later decision can still jump once a cell is free.
TEST(EnemyEntityTest, AHitWishWithNoFreeNeighbourThrowsWithoutUsingUpAThrowAndTriesToJumpAgain) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick + R"(, "isMovesAfterHit": true, "throwsBeforeJump": 3)"));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.FillGrid();
  level.Head(enemy).TakeHit();
  level.Frames(14);
  EXPECT_THAT(level.journal, ElementsAre("A throws 5", "A throws 14"));
  EXPECT_EQ(enemy.throwsToMove, 3);
  EXPECT_TRUE(enemy.isMovementWantedBecauseHit);
}

TEST(EnemyEntityTest, AHitWithoutTheSettingLeavesTheThrowsCounted) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick + R"(, "throwsBeforeJump": 3)"));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.Body(enemy).TakeHit();
  level.Frames(5);
  EXPECT_THAT(level.journal, ElementsAre("A throws 5"));
  EXPECT_FALSE(enemy.isMovementWantedBecauseHit);
}

// The enemy's own any-hit link was subscribed first, so it runs inside the zone's event first.
TEST(EnemyEntityTest, EachHitRaisesItsZonesEventWithTheAnyHitEventInsideAndVibratesMedium) {
  EnemyLevel level(Enemy("A", 0, 0));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  std::vector<std::string> hits;
  enemy.OnHeadHitTaken.Add(&level, [&hits] { hits.push_back("head"); });
  enemy.OnRegularHitTaken.Add(&level, [&hits] { hits.push_back("regular"); });
  // Reading the impact count inside the callback shows that the vibration has already been
  // triggered when this listener runs: "any 1" for the first hit, "any 2" for the second.
  enemy.OnAnyHitTaken.Add(&level, [&hits, &level] { hits.push_back("any " + std::to_string(level.MediumImpacts())); });

  level.Head(enemy).TakeHit();
  level.Body(enemy).TakeHit();

  EXPECT_THAT(hits, ElementsAre("any 1", "head", "any 2", "regular"));
}

// The stun starts at 3 and lasts 20 frames, to 23. The throw that was due at 5 does not happen,
// and the new decision falls in the very frame in which the stun ends.
TEST(EnemyEntityTest, AStunDuringAWaitCancelsItAndDecidesWhenItEnds) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.Frames(2);
  level.Body(enemy).TakeStun(2.0f);
  EXPECT_TRUE(enemy.isStunned);
  level.Frames(20);
  EXPECT_THAT(level.journal, ElementsAre("A stunned 3", "A stun ends 23", "A throws 23"));
  EXPECT_FALSE(enemy.isStunned);
}

TEST(EnemyEntityTest, AStunDuringAThrowDropsTheThrowAndItsWait) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.Frames(5);
  level.Body(enemy).TakeStun(1.0f);
  level.Frames(10);
  // The journal notes that a throw has begun, while this counter stays at 0 because the stun came
  // first. The reference cast throws if the level uses another shooter. The decision at 16 is a
  // jump, so the interrupted throw still counted towards the pattern.
  auto& shooter = dynamic_cast<enemy_test::CountingShooter&>(*enemy.Shooter());
  EXPECT_EQ(shooter.throws, 0);
  EXPECT_THAT(level.journal, ElementsAre("A throws 5", "A stunned 6", "A stun ends 16", "A jumps 16"));
}

// The second stun first announces the end of the running one, so starts and ends stay paired. It
// then lasts 10 frames from 6 to 16; the remaining time of the first is not added.
TEST(EnemyEntityTest, ASecondStunEndsTheFirstAndCountsItsDurationFromItself) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.Body(enemy).TakeStun(1.0f);
  level.Frames(5);
  level.Head(enemy).TakeStun(1.0f);
  level.Frames(10);
  EXPECT_THAT(level.journal,
              ElementsAre("A stunned 1", "A stun ends 6", "A stunned 6", "A stun ends 16", "A throws 16"));
}

// StopLogic drops the pending first decision. The end of the stun decides anew, so the loop runs
// again without a separate start.
TEST(EnemyEntityTest, AStunRestartsAStoppedLoop) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  enemy.StopLogic();
  level.Body(enemy).TakeStun(0.5f);
  level.Frames(5);
  EXPECT_THAT(level.journal, ElementsAre("A stunned 1", "A stun ends 6", "A throws 6"));
}

TEST(EnemyEntityTest, AnEnemyWhoseHealthIsDeadIgnoresDelayedDecisions) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.Kill(enemy);
  bool extraRan = false;
  enemy.DelayAndDecide(0.1f, [&extraRan] { extraRan = true; });
  // Ten frames are far longer than the 0.1 s delay, so the silence means that the request was
  // dropped and not merely late.
  level.Frames(10);
  EXPECT_FALSE(enemy.logicSeq.IsActive());
  EXPECT_FALSE(extraRan);
  EXPECT_THAT(level.journal, IsEmpty());
}

TEST(EnemyEntityTest, DeathDuringAJumpClearsTheCellStopsInMidAirAndDeactivatesTheAliveOnlyObjects) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  // Journal frame 16 lies between the take-off at 14 and the landing due at 19, so the enemy dies
  // in the air.
  level.Frames(15);
  ASSERT_THAT(level.journal, ElementsAre("A throws 5", "A jumps 14"));
  EXPECT_TRUE(level.Alive(enemy).ActiveSelf());

  level.Kill(enemy);
  // Taken after the death, so any leftover jump movement would show up as a different position ten
  // frames later.
  const host::Vector3 where = enemy.Transform().Position();
  level.Frames(10);

  // HeldBy answers (-1, -1) for an enemy that holds no cell.
  EXPECT_EQ(level.HeldBy(enemy), (Vector2Int{-1, -1}));
  EXPECT_EQ(enemy.Transform().Position(), where);
  EXPECT_GT(where.y, 0.0f);
  EXPECT_FALSE(level.Alive(enemy).ActiveSelf());
  EXPECT_THAT(level.journal, ElementsAre("A throws 5", "A jumps 14"));
}

// A is hit at 16, in the middle of its jump, and neither lands nor acts again. B is hit at 18,
// during the attack it began at 12, and still jumps at 21 as planned, keeping the usual gaps of 5,
// 2 and 9 frames.
TEST(EnemyEntityTest, AKnockbackDuringAJumpEndsTheLoopButOneDuringAnAttackLeavesItRunning) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick) + ", " + Enemy("B", 4, 0, kQuick + R"(, "delayOnBegin": 1.2)"));
  ProbedEnemy& jumping = level.EnemyNamed("A");
  ProbedEnemy& waiting = level.EnemyNamed("B");
  level.Frames(15);
  ASSERT_THAT(level.journal, ElementsAre("A throws 5", "B throws 12", "A jumps 14"));
  level.Body(jumping).TakeKnockback(1.0f);
  level.Frames(2);
  level.Body(waiting).TakeKnockback(1.0f);
  level.journal.clear();
  level.Frames(30);
  EXPECT_THAT(level.journal,
              ElementsAre("B jumps 21", "B lands 26", "B throws 28", "B jumps 37", "B lands 42", "B throws 44"));
}

// The hit leaves a wish to jump, which enabling must clear together with resetting the throw
// counter. The ten silent frames pass the first decision, which would have come at 5.
TEST(EnemyEntityTest, DisablingStopsTheLoopAndEnablingRefreshesTheCounters) {
  EnemyLevel level(Enemy("A", 0, 0, kQuick + R"(, "isMovesAfterHit": true, "throwsBeforeJump": 2)"));
  ProbedEnemy& enemy = level.EnemyNamed("A");
  level.Body(enemy).TakeHit();
  enemy.SetEnabled(false);
  level.Frames(10);
  EXPECT_THAT(level.journal, IsEmpty());
  enemy.SetEnabled(true);
  EXPECT_EQ(enemy.throwsToMove, 2);
  EXPECT_FALSE(enemy.isMovementWantedBecauseHit);
}

}  // namespace
