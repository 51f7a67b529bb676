/*
 * Puts EnemyMovementComponent movers on a loaded grid level, orders moves, knockbacks and stops,
 * and checks where they end, which cell they hold and which events they raise. Place gives a mover
 * a position, a reservation and subscribers that write to the shared journal, and Jump ticks the
 * engine until a default jump is over. A move changes the reservation at once but the transform
 * over several frames, so the tests check the two separately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/EnemyMovementComponent.h"
#include "game/battle/PositioningController.h"
#include "host/content/SceneFiles.h"
#include "host/content/Template.h"
#include "host/core/Random.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "support/GameEngine.h"

namespace {

using host::Vector2Int;
using host::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A level with the default grid (5 lanes of 4 cells, cells 2 apart across, lanes 2 apart along z)
// and movers standing on cells of their own.
class EnemyMovementTest : public ::testing::Test {
 protected:
  // The level file is added before the load, and the lookups wait for a tick because the load is
  // asynchronous. gtest's ASSERT macros cannot be used in a constructor, so a failed load throws
  // before a test meets a null pointer.
  EnemyMovementTest() {
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Lanes", "components": [{"$type": "EnemyLaneDefiner", "$id": "lanes"}]},
      {"name": "Roster", "components": [{"$type": "EnemiesController", "$id": "roster"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [{"$ref": "lanes"}, {"$ref": "roster"}]}]},
      {"name": "Grid", "components": [{"$type": "PositioningController"}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();
    scene = engine.Scenes().FindSceneByPath("scenes/Level");
    grid = engine.Scenes().FindObjectOfType<PositioningController>();
    if (scene == nullptr || grid == nullptr) throw std::runtime_error("the level did not load");
  }

  // A mover on `cell`, holding it, with its events written to the journal.
  EnemyMovementComponent& Place(const std::string& name, Vector2Int cell) {
    host::GameObject& object = scene->CreateGameObject(name);
    object.Transform().SetPosition(grid->CellsPos()[cell]);
    auto& mover = object.AddComponent<EnemyMovementComponent>();
    // The grid records who holds a cell apart from where the transform stands, so both are set to
    // the same cell. The event lambdas below copy the name, which may be a temporary.
    grid->MoveReservation(mover, cell);
    mover.OnMoveStart.Add(this, [this, name] { journal.push_back(name + " starts"); });
    mover.OnMovementComplete.Add(this, [this, name] { journal.push_back(name + " lands"); });
    return mover;
  }
  // Reserves every cell of `lane` for bystanders.
  void FillLane(int lane) {
    for (int x = 0; x < 4; ++x) Place("Lane" + std::to_string(lane) + "Cell" + std::to_string(x), {x, lane});
  }
  std::function<void()> Note(const std::string& line) {
    return [this, line] { journal.push_back(line); };
  }
  Vector2Int HeldBy(const EnemyMovementComponent& mover) const {
    return grid->Reserved().FindIndex([&mover](const auto& r) { return r.Get() == &mover; });
  }
  Vector3 Centre(Vector2Int cell) const { return grid->CellsPos()[cell]; }
  Vector3 PositionOf(const EnemyMovementComponent& mover) const { return mover.Transform().Position(); }
  // A jump lasts the default 0.5 s: five frames.
  void Jump() { engine.RunFrames(5); }

  // Nothing in these scenes is expected to fail.
  void TearDown() override { EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0); }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  host::Scene* scene = nullptr;
  PositioningController* grid = nullptr;
  std::vector<std::string> journal;
};

TEST_F(EnemyMovementTest, AnEnemySurroundedByReservedCellsStaysAndRaisesNothing) {
  EnemyMovementComponent& mover = Place("Boxed", {1, 1});
  Place("Left", {0, 1});
  Place("Back", {1, 0});
  Place("Right", {2, 1});
  Place("Ahead", {1, 2});
  journal.clear();

  EXPECT_FALSE(mover.TryMoveLegally(Note("done")));
  Jump();

  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(PositionOf(mover), Centre({1, 1}));
  EXPECT_EQ(HeldBy(mover), (Vector2Int{1, 1}));
}

// The corner (0, 0) has just two neighbours, (1, 0) and (0, 1), and Ahead holds the second, so the
// pick is certain whatever the random draw gives.
TEST_F(EnemyMovementTest, AnOrdinaryMoveTakesTheOnlyFreeNeighbourAndLandsOnItsCentre) {
  EnemyMovementComponent& mover = Place("Jumper", {0, 0});
  Place("Ahead", {0, 1});

  EXPECT_TRUE(mover.TryMoveLegally(nullptr));
  EXPECT_EQ(HeldBy(mover), (Vector2Int{1, 0})) << "the reservation moves before the enemy leaves";
  engine.RunFrames(2);
  EXPECT_GT(PositionOf(mover).y, 0.0f) << "it jumps in an arc";
  EXPECT_LE(PositionOf(mover).y, 1.0f);
  engine.RunFrames(3);

  EXPECT_EQ(PositionOf(mover), Centre({1, 0}));
  EXPECT_THAT(journal, ElementsAre("Jumper starts", "Jumper lands"));
}

// From (1, 1) of an empty grid the free neighbours are, in order: left, previous lane, right, next
// lane; the move takes the one at the seeded draw from 0 up to but excluding their count.
TEST_F(EnemyMovementTest, AnOrdinaryMoveTakesTheNeighbourAtTheSeededDrawOfItsIndex) {
  const std::vector<Vector2Int> neighbours{{0, 1}, {1, 0}, {2, 1}, {1, 2}};
  EnemyMovementComponent& mover = Place("Jumper", {1, 1});
  std::vector<bool> taken(neighbours.size(), false);
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // The round before left the mover with another cell reserved, so it is put back on (1, 1)
    // first; otherwise the list of neighbours would not apply.
    grid->MoveReservation(mover, {1, 1});
    mover.Transform().SetPosition(Centre({1, 1}));
    // A second generator with the same seed foretells the index. This holds only while the pick is
    // the first number drawn from the engine's generator after SetSeed.
    engine.Random().SetSeed(seed);
    const auto expected = static_cast<std::size_t>(host::Random(seed).Range(0, 4));

    ASSERT_TRUE(mover.TryMoveLegally(nullptr));

    EXPECT_EQ(HeldBy(mover), neighbours[expected]) << "seed " << seed;
    taken[expected] = true;
  }
  EXPECT_EQ(taken, std::vector<bool>(neighbours.size(), true)) << "every neighbour, the last one too, can be drawn";
}

// While OnMoveStart runs, the mover still holds the cell it is leaving. The callback given to
// MoveTo runs ahead of the landing subscriber, although Place added that one earlier, and the
// second move shows that it is not kept.
TEST_F(EnemyMovementTest, MoveStartComesBeforeTheReservationMovesAndOnceOnlyListenersRunFirstAndOnce) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 1});
  mover.OnMoveStart.Add(this, [&] { journal.push_back("held at start " + HeldBy(mover).ToString()); });

  mover.MoveTo(Vector2Int{2, 1}, Note("once-only"));
  Jump();
  mover.MoveTo(Vector2Int{3, 1}, nullptr);
  Jump();

  EXPECT_THAT(journal, ElementsAre("Jumper starts", "held at start (1, 1)", "once-only", "Jumper lands",
                                   "Jumper starts", "held at start (2, 1)", "Jumper lands"));
  EXPECT_EQ(PositionOf(mover), Centre({3, 1}));
}

// The late subscriber is added well before the landing and is still not called, because the
// landing uses the subscribers as they stood when the move began.
TEST_F(EnemyMovementTest, LandingRaisesTheSubscribersTheMoveStartedWith) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 1});
  mover.MoveTo(Vector2Int{2, 1}, nullptr);
  mover.OnMovementComplete.Add(this, Note("late subscriber"));
  Jump();
  EXPECT_THAT(journal, ElementsAre("Jumper starts", "Jumper lands"));
}

// The second MoveTo comes two frames into a five-frame jump. The first jump raises no landing, but
// its callback is kept and runs at the second one, in the order given; a knockback drops it
// instead.
TEST_F(EnemyMovementTest, ANewMoveKillsTheJumpInFlightWithoutLandingIt) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 1});
  mover.MoveTo(Vector2Int{2, 1}, Note("first done"));
  engine.RunFrames(2);
  mover.MoveTo(Vector2Int{1, 2}, Note("second done"));
  Jump();
  EXPECT_THAT(journal, ElementsAre("Jumper starts", "Jumper starts", "first done", "second done", "Jumper lands"))
      << "both once-only listeners wait for the landing that happens";
  EXPECT_EQ(PositionOf(mover), Centre({1, 2}));
  EXPECT_EQ(HeldBy(mover), (Vector2Int{1, 2}));
}

// In x and z, (2.8, 7.5) is nearest to cell (3, 4), which Other holds, (-3, 0) to the mover's own
// (0, 0), and (0.9, 2.2) to the free (2, 1). The landing is on the cell's centre, not on the point
// asked for.
TEST_F(EnemyMovementTest, MovingToAPointGoesToItsNearestCellAndLegalityAsksThatCell) {
  EnemyMovementComponent& mover = Place("Jumper", {0, 0});
  Place("Other", {3, 4});
  EXPECT_FALSE(mover.IsMovementLegal({2.8f, 0, 7.5f}));
  EXPECT_FALSE(mover.IsMovementLegal({-3, 0, 0})) << "its own cell is reserved too";
  EXPECT_TRUE(mover.IsMovementLegal({0.9f, 3, 2.2f}));

  mover.MoveTo(Vector3{0.9f, 3, 2.2f}, nullptr);
  Jump();
  EXPECT_EQ(PositionOf(mover), Centre({2, 1}));
}

struct KnockbackCase {
  const char* name;
  int fromLane;
  float power;
  std::vector<int> reservedLanes;  // in the enemy's column
  int landsInLane;
};

class EnemyKnockbackTest : public EnemyMovementTest, public ::testing::WithParamInterface<KnockbackCase> {};

// The target is the current lane plus the rounded power, cut to the last lane, 4; from there the
// search runs back towards the enemy until it meets a free cell. From lane 0 with power 3 and lane
// 3 reserved it lands in lane 2. If the search finds nothing, the enemy keeps its own cell.
TEST_P(EnemyKnockbackTest, PushesBackByRoundedLanesToTheFurthestFreeCellOfTheColumn) {
  const KnockbackCase& c = GetParam();
  EnemyMovementComponent& mover = Place("Enemy", {2, c.fromLane});
  for (int lane : c.reservedLanes) Place("Blocker" + std::to_string(lane), {2, lane});
  journal.clear();

  mover.TakeKnockback(c.power);
  Jump();

  EXPECT_EQ(PositionOf(mover), Centre({2, c.landsInLane}));
  EXPECT_EQ(HeldBy(mover), (Vector2Int{2, c.landsInLane}));
  EXPECT_THAT(journal, IsEmpty()) << "a forced move raises no movement events";
}

// Exact halves go to the even number: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2, so rounding halves
// up would fail the first and the last. From lane 2, power 10 would reach 12 and is cut to 4.
INSTANTIATE_TEST_SUITE_P(EnemyMovement, EnemyKnockbackTest,
                         ::testing::Values(KnockbackCase{"RoundsDownToOneLane", 1, 1.4f, {}, 2},
                                           KnockbackCase{"SkipsAReservedTargetForTheFreeLaneBefore", 0, 3.0f, {3}, 2},
                                           KnockbackCase{"JumpsOverReservedLanesInBetween", 0, 3.0f, {1, 2}, 3},
                                           KnockbackCase{"HalfRoundsDownToEven", 0, 0.5f, {}, 0},
                                           KnockbackCase{"OneAndAHalfRoundsUpToEven", 0, 1.5f, {}, 2},
                                           KnockbackCase{"TwoAndAHalfRoundsDownToEven", 0, 2.5f, {}, 2},
                                           KnockbackCase{"StopsAtTheLastLane", 2, 10.0f, {}, 4},
                                           KnockbackCase{"TheLastLaneGoesNowhere", 4, 2.0f, {}, 4},
                                           KnockbackCase{"NoFreeCellBehindStays", 1, 2.0f, {2, 3}, 1}),
                         [](const ::testing::TestParamInfo<KnockbackCase>& param) {
                           return std::string(param.param.name);
                         });

// The knockback replaces the jump after one frame and discards its callback, so "landed" stays out
// of the journal even when the later move does land. The two starts come from the two MoveTo
// calls.
TEST_F(EnemyMovementTest, AKnockbackDuringAJumpDropsItsOnceOnlyListenersAndRaisesNoLanding) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 0});
  mover.MoveTo(Vector2Int{2, 0}, Note("landed"));
  engine.Tick();
  mover.TakeKnockback(1.0f);
  Jump();
  mover.MoveTo(Vector2Int{3, 1}, nullptr);
  Jump();
  EXPECT_THAT(journal, ElementsAre("Jumper starts", "Jumper starts", "Jumper lands"));
  EXPECT_EQ(PositionOf(mover), Centre({3, 1}));
}

// The mover already holds (2, 3), so lane 4 is the only one behind it, and that is full. The jump
// is killed all the same, which leaves the mover between cells while the grid keeps it on (2, 3).
TEST_F(EnemyMovementTest, AKnockbackWithNoFreeCellBehindStillStopsTheJumpWhereItIs) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 3});
  FillLane(4);
  journal.clear();
  mover.MoveTo(Vector2Int{2, 3}, Note("landed"));
  engine.RunFrames(2);
  mover.TakeKnockback(1.0f);
  const Vector3 stopped = PositionOf(mover);
  Jump();
  EXPECT_EQ(PositionOf(mover), stopped);
  EXPECT_NE(stopped, Centre({2, 3}));
  EXPECT_EQ(HeldBy(mover), (Vector2Int{2, 3})) << "the reservation stays on the target";
  EXPECT_THAT(journal, ElementsAre("Jumper starts"));
}

// With no lane behind at all, the knockback leaves both the jump and its callback alone, unlike a
// push towards lanes that exist but are reserved, which stops the jump.
TEST_F(EnemyMovementTest, AKnockbackInTheLastLaneLeavesTheJumpInFlight) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 4});
  mover.MoveTo(Vector2Int{2, 4}, Note("landed"));
  engine.Tick();
  mover.TakeKnockback(2.0f);
  Jump();
  EXPECT_THAT(journal, ElementsAre("Jumper starts", "landed", "Jumper lands"));
}

TEST_F(EnemyMovementTest, AForcedMoveRunsItsOwnCompletionAndLeavesTheEventsAlone) {
  EnemyMovementComponent& mover = Place("Pushed", {0, 0});
  mover.ForcedMovement({0, 3}, Note("forced done"));
  Jump();
  EXPECT_THAT(journal, ElementsAre("forced done"));
  EXPECT_EQ(PositionOf(mover), Centre({0, 3}));
  EXPECT_EQ(HeldBy(mover), (Vector2Int{0, 3}));
}

// MoveTo had already exchanged (1, 1) for (1, 2), so freeing the target leaves the mover without a
// cell, and the search for it gives (-1, -1).
TEST_F(EnemyMovementTest, StoppingCompletelyFreesTheCellBeingJumpedToAndStopsTheJump) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 1});
  mover.MoveTo(Vector2Int{1, 2}, Note("landed"));
  engine.RunFrames(2);
  mover.StopCompletely();
  const Vector3 stopped = PositionOf(mover);
  Jump();
  EXPECT_EQ(PositionOf(mover), stopped);
  EXPECT_EQ(HeldBy(mover), (Vector2Int{-1, -1}));
  EXPECT_THAT(journal, ElementsAre("Jumper starts"));
}

TEST_F(EnemyMovementTest, DisablingStopsCompletely) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 1});
  mover.MoveTo(Vector2Int{2, 1}, Note("landed"));
  engine.Tick();
  mover.SetEnabled(false);
  Jump();
  EXPECT_EQ(HeldBy(mover), (Vector2Int{-1, -1}));
  EXPECT_THAT(journal, ElementsAre("Jumper starts"));
}

// Frames still tick at time scale 0, but the jump gets no time from them. KillAll finds the jump
// by its mover and returns 1, so once time runs again nothing is left to move it.
TEST_F(EnemyMovementTest, TheJumpIsATweenOfTheMoverAndWaitsWhileTimeIsStopped) {
  EnemyMovementComponent& mover = Place("Jumper", {1, 1});
  mover.MoveTo(Vector2Int{2, 1}, Note("landed"));
  engine.Tick();
  engine.Time().SetTimeScale(0.0f);
  const Vector3 paused = PositionOf(mover);
  Jump();
  EXPECT_EQ(PositionOf(mover), paused);
  engine.Time().SetTimeScale(1.0f);

  EXPECT_EQ(engine.Service<host::tween::TweenManager>().KillAll(&mover), 1);
  Jump();
  EXPECT_EQ(PositionOf(mover), paused);
  EXPECT_THAT(journal, ElementsAre("Jumper starts"));
}

// A jumpTime of 0.2 is two frames of 0.1 s: after the first the mover is in mid-arc, above 1
// because of jumpHeight 3, and the second lands it.
TEST_F(EnemyMovementTest, AMoverFromAFileMovesItsOwnTransformWithItsJumpSettings) {
  game.AddFile("templates/Enemy", R"({"template": {"name": "Enemy", "components": [
    {"$type": "EnemyMovementComponent", "jumpHeight": 3, "jumpTime": 0.2}]}})");
  host::GameObject& object = host::Instantiate(game.Load<host::Template>("templates/Enemy"), *scene);
  auto& mover = *object.GetComponent<EnemyMovementComponent>();
  mover.ForcedMovement({1, 0}, nullptr);
  engine.Tick();
  EXPECT_GT(PositionOf(mover).y, 1.0f) << "higher than the default arc";
  engine.Tick();
  EXPECT_EQ(PositionOf(mover), Centre({1, 0}));
}

}  // namespace
