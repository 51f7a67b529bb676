/*
 * Covers the enemy lane grid: the geometry read from the level file, the search for the closest
 * cell and the bookkeeping of which mover holds which cell. The fixture writes a level whose
 * installer provides the lane definer and the roster to the grid, loads it and returns the grid.
 * Tests then add movers or enemies by code and compare the held cells as text. Cell coordinates
 * are (cell in lane, lane), both counted from 0. LoadGrid has to run before any helper that
 * creates objects or looks up the roster.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/BattleTypes.h"
#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/battle/EnemyLaneDefiner.h"
#include "game/battle/EnemyMovementComponent.h"
#include "game/battle/PositioningController.h"
#include "game/flow/FlowTypes.h"
#include "host/content/SceneFiles.h"
#include "host/content/Validator.h"
#include "host/scene/Transform.h"
#include "support/MemoryContentEngine.h"

namespace {

using host::Vector2Int;
using host::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the test the enemy's mover field.
class TestEnemy : public EnemyEntityBase {
 public:
  using EnemyEntityBase::mover;
};

// A level scene with a lane definer, a roster, the batch installer that binds both, and the grid.
class GridTestBase : public ::testing::Test {
 protected:
  // The level file names its components by type, so the types have to be registered before a test
  // loads or validates it.
  GridTestBase() {
    RegisterFlowTypes(game.Types());
    RegisterBattleTypes(game.Types());
  }

  // definerFields is pasted directly behind the "$id" entry and so needs its own leading comma,
  // whereas transform is a complete JSON object.
  static std::string LevelFile(const std::string& definerFields, const std::string& transform) {
    return R"({"scene": [
      {"name": "Lanes", "transform": )" +
           transform + R"(, "components": [{"$type": "EnemyLaneDefiner", "$id": "lanes")" + definerFields + R"(}]},
      {"name": "Roster", "components": [{"$type": "EnemiesController", "$id": "roster"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [{"$ref": "lanes"}, {"$ref": "roster"}]}]},
      {"name": "Grid", "components": [{"$type": "PositioningController"}]}]})";
  }

  // `definerFields` continues the definer's JSON object (", \"lanesCount\": 2").
  PositioningController& LoadGrid(const std::string& definerFields = "", const std::string& transform = "{}") {
    // The file is written on each call, which lets a test choose the geometry before anything is
    // loaded.
    game.AddFile("scenes/Level", LevelFile(definerFields, transform));
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    // After this one tick the scene and the grid can be found, and the tests read the computed
    // centres straight away.
    engine.Tick();
    // Kept for MakeMover and AddEnemy, which create their objects in this scene.
    scene = engine.Scenes().FindSceneByPath("scenes/Level");
    auto* grid = engine.Scenes().FindObjectOfType<PositioningController>();
    if (scene == nullptr || grid == nullptr) throw std::runtime_error("the level did not load");
    return *grid;
  }

  // A mover on a bare object is enough for the reservation tests; it has no enemy component and is
  // not in the roster.
  EnemyMovementComponent& MakeMover(const std::string& name) {
    return scene->CreateGameObject(name).AddComponent<EnemyMovementComponent>();
  }
  EnemiesController& Roster() { return *engine.Scenes().FindObjectOfType<EnemiesController>(); }
  // Adds the enemy to the roster's list without raising the registration event, so it stays where
  // it was put and holds no cell until the test snaps the enemies.
  TestEnemy& AddEnemy(const std::string& name, Vector3 position) {
    host::GameObject& object = scene->CreateGameObject(name);
    object.Transform().SetPosition(position);
    auto& enemy = object.AddComponent<TestEnemy>();
    // Set by hand because no scene file links the two components of an object created in code.
    enemy.mover = &object.AddComponent<EnemyMovementComponent>();
    Roster().RegisteredEnemies.emplace_back(enemy);
    return enemy;
  }

  // Every held cell in search order, as "holder (x, y)".
  static std::vector<std::string> Holdings(const PositioningController& grid) {
    std::vector<std::string> held;
    const auto& reserved = grid.Reserved();
    for (Vector2Int cell : reserved.FindAllIndexes([](const auto& r) { return r.IsPresent(); })) {
      // Dereferencing is possible here because the search above returns only cells whose mover is
      // still present.
      held.push_back(reserved[cell]->GameObject().Name() + " " + cell.ToString());
    }
    return held;
  }

  // Must be declared before engine, which is a reference into it.
  test::MemoryContentEngine game;
  host::Engine& engine = game.engine;
  host::Scene* scene = nullptr;
};

class EnemyLaneDefinerTest : public GridTestBase {};

// The file sets two of the four values; the 4 cells and the separation of 2 are the definer's
// defaults.
TEST_F(EnemyLaneDefinerTest, TakesItsGeometryFromTheFileAndKeepsTheDefaultsOfWhatItLeavesOut) {
  LoadGrid(R"(, "lanesCount": 3, "halfWidth": 1.5)");
  const auto& definer = *engine.Scenes().FindObjectOfType<EnemyLaneDefiner>();
  EXPECT_EQ(definer.LanesCount(), 3);
  EXPECT_EQ(definer.CellsInLane(), 4);
  EXPECT_EQ(definer.HalfWidth(), 1.5f);
  EXPECT_EQ(definer.Separation(), 2.0f);
}

// No more lanes than the camera frames legibly, no more cells than a hundred.
TEST_F(EnemyLaneDefinerTest, RejectsCountsOutOfRangeAndNegativeDistances) {
  // The level is only validated, not loaded. All four values are wrong at once, which shows that
  // the validator goes on after the first bad field.
  game.AddFile("scenes/Level",
               LevelFile(R"(, "lanesCount": 7, "cellsInLane": 401, "halfWidth": -1, "separation": -0.5)", "{}"));
  std::vector<std::string> lines;
  for (const auto& error : host::content::ValidateContent(engine)) {
    // Errors that belong to other files are left out, so the exact match below concerns the level
    // alone.
    if (error.file == "scenes/Level.json") lines.push_back(error.message);
  }
  EXPECT_THAT(lines, ElementsAre("7 is out of range 1 to 6", "401 is out of range 1 to 400",
                                 "-1 is below the minimum 0", "-0.5 is below the minimum 0"));
}

class EnemyLaneGridTest : public GridTestBase {};

TEST_F(EnemyLaneGridTest, TheDefaultGridHasFiveLanesOfFourCellsAndNoReservations) {
  const PositioningController& grid = LoadGrid();
  const auto& cells = grid.CellsPos();
  // The size is (cells, lanes), so x runs along a lane and y counts the lanes.
  ASSERT_EQ(cells.Size(), (Vector2Int{4, 5}));
  EXPECT_EQ(grid.Reserved().Size(), (Vector2Int{4, 5}));
  // The first lane spans -3 to 3, and its four cells divide that width into three gaps of 2.
  EXPECT_THAT(cells.FindAll([](Vector3 c) { return c.z == 0.0f; }),
              ElementsAre(Vector3{-3, 0, 0}, Vector3{-1, 0, 0}, Vector3{1, 0, 0}, Vector3{3, 0, 0}));
  EXPECT_THAT(cells.FindAllIndexes([](Vector3 c) { return c.z == 8.0f; }),
              ElementsAre(Vector2Int{0, 4}, Vector2Int{1, 4}, Vector2Int{2, 4}, Vector2Int{3, 4}));
  // Cell 2 of lane 3 has x = -3 + 2 * 2 = 1 and z = 3 * 2 = 6.
  EXPECT_EQ(cells(2, 3), (Vector3{1, 0, 6}));
  EXPECT_THAT(Holdings(grid), IsEmpty());
}

// fields and transform go to LoadGrid as they are; cell is (cell in lane, lane) and centre is its
// expected world position.
struct CellCase {
  const char* name;
  const char* fields;
  const char* transform;
  Vector2Int cell;
  Vector3 centre;
};

class EnemyLaneGridCellTest : public GridTestBase, public ::testing::WithParamInterface<CellCase> {};

TEST_P(EnemyLaneGridCellTest, CentresFollowTheDefinersPlacementAndAxes) {
  const PositioningController& grid = LoadGrid(GetParam().fields, GetParam().transform);
  EXPECT_EQ(grid.CellsPos()[GetParam().cell], GetParam().centre) << grid.CellsPos()[GetParam().cell].ToString();
}

// Turned a quarter about y, right points to -z and forward to +x.
constexpr const char* kTurned = R"({"position": [10, 1, 0], "rotation": [0, 90, 0]})";

// A lone cell has no gap to its neighbour and stands at -halfWidth, here -3. In the turned grid,
// cell 0 is 3 to the left of (10, 1, 0), and left is now +z, giving (10, 1, 3). Cell 1 of lane 2
// is 1 to the left and 4 forward, giving (14, 1, 1). In "Spacing" the gap between cells is 2 / 2 =
// 1, so cell 2 has x = -1 + 2 = 1, and lane 4 lies at 4 * 0.5 = 2.
INSTANTIATE_TEST_SUITE_P(
    EnemyLaneGrid, EnemyLaneGridCellTest,
    ::testing::Values(
        CellCase{"OneCellStandsAtTheLeftEnd", R"(, "cellsInLane": 1)", "{}", {0, 0}, {-3, 0, 0}},
        CellCase{"OneCellInALaterLane", R"(, "cellsInLane": 1)", "{}", {0, 3}, {-3, 0, 6}},
        CellCase{"TurnedFirstCell", "", kTurned, {0, 0}, {10, 1, 3}},
        CellCase{"TurnedLastCell", "", kTurned, {3, 0}, {10, 1, -3}},
        CellCase{"TurnedLaterLane", "", kTurned, {1, 2}, {14, 1, 1}},
        CellCase{"Spacing", R"(, "cellsInLane": 3, "halfWidth": 1, "separation": 0.5)", "{}", {2, 4}, {1, 0, 2}}),
    [](const ::testing::TestParamInfo<CellCase>& param) { return std::string(param.param.name); });

// Moving the definer does not move the grid. With the old centres, z 5 is halfway between lanes 2
// and 3, at 4 and 6, and the lower lane wins; after InitGrid, lane 0 itself lies at z 5. Code that
// moves the definer must therefore call InitGrid.
TEST_F(EnemyLaneGridTest, CentresAreTakenAtInjectionAndOnlyRecomputedByInitGrid) {
  PositioningController& grid = LoadGrid();
  engine.Scenes().FindObjectOfType<EnemyLaneDefiner>()->Transform().SetPosition({0, 0, 5});
  EXPECT_EQ(grid.CellsPos()(0, 0), (Vector3{-3, 0, 0}));
  EXPECT_EQ(grid.GetClosestCoord({-3, 0, 5}), (Vector2Int{0, 2}));
  grid.InitGrid();
  EXPECT_EQ(grid.CellsPos()(0, 0), (Vector3{-3, 0, 5}));
  EXPECT_EQ(grid.GetClosestCoord({-3, 0, 5}), (Vector2Int{0, 0}));
}

// The point (1.2, 5, 3.1) is nearest to x 1 and to lane 2 at z 4, 0.9 away against 1.1 for lane 1.
// Its height adds the same to the distance of every cell and changes nothing. Points far outside
// get a corner cell, so a caller receives a valid coordinate however distant the point is.
TEST_F(EnemyLaneGridTest, TheClosestCellWinsAndTiesGoToTheLowerLaneThenTheLowerCell) {
  const PositioningController& grid = LoadGrid();
  const struct {
    Vector3 point;
    Vector2Int coord;
  } cases[] = {
      {{-2, 0, 0}, {0, 0}},  // halfway between cells 0 and 1
      {{0, 0, 0}, {1, 0}},   // halfway between cells 1 and 2
      {{-3, 0, 1}, {0, 0}},  // halfway between lanes 0 and 1
      {{-1, 0, 5}, {1, 2}},  // halfway between lanes 2 and 3
      {{1.2f, 5, 3.1f}, {2, 2}}, {{100, 0, 100}, {3, 4}}, {{-100, -3, -100}, {0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(grid.GetClosestCoord(c.point), c.coord) << c.point.ToString();
  }
}

class GridReservationTest : public GridTestBase {};

// The order is left, previous lane, right, next lane, with cells outside the grid skipped. For (1,
// 1) that is (0, 1), (1, 0), (2, 1), (1, 2); the corner (0, 0) keeps just the last two directions.
TEST_F(GridReservationTest, FreeNeighboursInAnEmptyGridAreThoseInsideItInAFixedOrder) {
  PositioningController& grid = LoadGrid();
  EXPECT_THAT(grid.FindFreeAdjacent({0, 0}), ElementsAre(Vector2Int{1, 0}, Vector2Int{0, 1}));
  EXPECT_THAT(grid.FindFreeAdjacent({1, 1}),
              ElementsAre(Vector2Int{0, 1}, Vector2Int{1, 0}, Vector2Int{2, 1}, Vector2Int{1, 2}));
  EXPECT_THAT(grid.FindFreeAdjacent({3, 0}), ElementsAre(Vector2Int{2, 0}, Vector2Int{3, 1}));
  EXPECT_THAT(grid.FindFreeAdjacent({3, 4}), ElementsAre(Vector2Int{2, 4}, Vector2Int{3, 3}));
  EXPECT_THAT(grid.FindFreeAdjacent({0, 2}), ElementsAre(Vector2Int{0, 1}, Vector2Int{1, 2}, Vector2Int{0, 3}));
}

// With one cell, the search for the closest has a single answer even for a distant point.
TEST_F(GridReservationTest, ASingleCellHasNoNeighbours) {
  PositioningController& grid = LoadGrid(R"(, "lanesCount": 1, "cellsInLane": 1)");
  EXPECT_THAT(grid.FindFreeAdjacent({0, 0}), IsEmpty());
  EXPECT_EQ(grid.GetClosestCoord({5, 5, 5}), (Vector2Int{0, 0}));
}

// The left and right neighbours are taken, so the previous and the next lane remain. The
// reservation on (1, 1) itself has no effect on the answer.
TEST_F(GridReservationTest, ReservedNeighboursAreLeftOutAndTheCellItselfIsNotExamined) {
  PositioningController& grid = LoadGrid();
  grid.MoveReservation(MakeMover("Left"), {0, 1});
  grid.MoveReservation(MakeMover("Right"), {2, 1});
  grid.MoveReservation(MakeMover("Self"), {1, 1});
  EXPECT_THAT(grid.FindFreeAdjacent({1, 1}), ElementsAre(Vector2Int{1, 0}, Vector2Int{1, 2}));
}

TEST_F(GridReservationTest, ACellWhoseMoverWasDestroyedCountsAsFree) {
  PositioningController& grid = LoadGrid();
  EnemyMovementComponent& gone = MakeMover("Gone");
  grid.MoveReservation(gone, {1, 0});
  grid.MoveReservation(MakeMover("Stays"), {0, 1});
  engine.Destroy(gone.GameObject());
  // Checked before the next tick: the cell is free as soon as Destroy has been called, without
  // RemoveReservedFor. The other neighbour, (0, 1), stays out because its mover still exists.
  EXPECT_THAT(grid.FindFreeAdjacent({0, 0}), ElementsAre(Vector2Int{1, 0}));
  EXPECT_FALSE(grid.Reserved()[(Vector2Int{1, 0})].IsPresent());
  engine.Tick();
  EXPECT_THAT(Holdings(grid), ElementsAre("Stays (0, 1)"));
}

// The move to (3, 3) frees (2, 2) and pushes Other out, which then holds nothing. Other's next
// reservation is therefore like a first one: it takes (0, 0) and leaves Jumper's cell alone.
TEST_F(GridReservationTest, MovingAReservationFreesTheOldCellAndTakesTheTargetFromWhoeverHeldIt) {
  PositioningController& grid = LoadGrid();
  EnemyMovementComponent& jumper = MakeMover("Jumper");
  EnemyMovementComponent& other = MakeMover("Other");
  grid.MoveReservation(other, {3, 3});
  grid.MoveReservation(jumper, {2, 2});
  EXPECT_THAT(Holdings(grid), ElementsAre("Jumper (2, 2)", "Other (3, 3)")) << "a first reservation only reserves";
  grid.MoveReservation(jumper, {3, 3});
  EXPECT_THAT(Holdings(grid), ElementsAre("Jumper (3, 3)"));
  grid.MoveReservation(other, {0, 0});
  EXPECT_THAT(Holdings(grid), ElementsAre("Other (0, 0)", "Jumper (3, 3)"));
}

TEST_F(GridReservationTest, RemovingClearsEveryCellOfTheMoverWhileMovingFreesOnlyItsFirst) {
  PositioningController& grid = LoadGrid();
  TestEnemy& enemy = AddEnemy("Twice", {1, 0, 6});
  grid.MoveReservation(MakeMover("Bystander"), {0, 0});
  // Snapping reserves the nearest cell without freeing an earlier one. (1, 0, 6) gives (2, 3), and
  // after the enemy is moved to (-1, 0, 2) the second snap adds (1, 1), so the enemy holds two
  // cells.
  grid.SnapAllEnemiesOnGrid();
  enemy.Transform().SetPosition({-1, 0, 2});
  grid.SnapAllEnemiesOnGrid();
  EXPECT_THAT(Holdings(grid), ElementsAre("Bystander (0, 0)", "Twice (1, 1)", "Twice (2, 3)"));

  // Frees only (1, 1), the first of the two in search order, and keeps (2, 3).
  grid.MoveReservation(*enemy.Mover(), {3, 4});
  EXPECT_THAT(Holdings(grid), ElementsAre("Bystander (0, 0)", "Twice (2, 3)", "Twice (3, 4)"));
  grid.RemoveReservedFor(*enemy.Mover());
  EXPECT_THAT(Holdings(grid), ElementsAre("Bystander (0, 0)"));
  // Removing a mover that holds nothing changes nothing, so a repeated call does no harm.
  grid.RemoveReservedFor(*enemy.Mover());
  EXPECT_THAT(Holdings(grid), ElementsAre("Bystander (0, 0)"));
}

TEST_F(GridReservationTest, TheRostersRegistrationSnapsEveryEnemyOntoItsNearestCell) {
  PositioningController& grid = LoadGrid();
  TestEnemy& first = AddEnemy("First", {0.2f, 3, 3.5f});
  TestEnemy& second = AddEnemy("Second", {-2.5f, 0, 0.4f});
  TestEnemy& third = AddEnemy("Third", {-3.2f, 0, -1});
  // Being in the roster's list is not enough; the snap happens when the event is raised.
  EXPECT_THAT(Holdings(grid), IsEmpty());

  Roster().OnEnemiesRegistered.Raise();

  // (0.2, 3, 3.5) is 0.8 from x 1 and 1.2 from x -1, and 0.5 from lane 2 at z 4. The enemy takes
  // over the whole centre, so its height drops from 3 to 0.
  EXPECT_EQ(first.Transform().Position(), (Vector3{1, 0, 4}));
  EXPECT_EQ(second.Transform().Position(), (Vector3{-3, 0, 0}));
  EXPECT_EQ(third.Transform().Position(), (Vector3{-3, 0, 0})) << "both stand on the shared cell";
  // Second and Third both snap to (0, 0). The roster is processed in order, so Third overwrites
  // the reservation and Second stands there without holding a cell.
  EXPECT_THAT(Holdings(grid), ElementsAre("Third (0, 0)", "First (2, 2)")) << "the later enemy holds the cell";
  // The shared cell counts as taken for its neighbours, which leaves (2, 0) and (1, 1) free around
  // (1, 0).
  EXPECT_THAT(grid.FindFreeAdjacent({1, 0}), ElementsAre(Vector2Int{2, 0}, Vector2Int{1, 1}));
}

}  // namespace
