/*
 * Checks that content validation refuses levels whose enemies stand too far from the lane grid or
 * share a cell, and grids with too many or too few lanes. Each case pastes its grid fields and
 * enemy placements into one scene file, and the validator's lines must match the expected ones
 * exactly and in order. A separate test covers a placement whose template does not exist.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/content/Validator.h"
#include "support/ContentErrorLines.h"
#include "support/GameEngine.h"

namespace {

struct GridCase {
  const char* name;
  std::string grid;     // the lane definer's fields
  std::string enemies;  // placements, each followed by a comma
  // The expected lines in the validator's order; an empty list demands a level without errors.
  std::vector<std::string> errors;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in its
  // messages instead of the raw object.
  friend void PrintTo(const GridCase& value, std::ostream* out) { *out << value.name; }
};

// A placement of the grunt template at (x, z).
std::string Grunt(const std::string& name, const std::string& x, const std::string& z) {
  // The coordinates are strings so that they reach the JSON exactly as the case writes them. The
  // trailing comma needs another object to follow.
  return R"({"name": ")" + name + R"(", "template": "templates/Grunt", "transform": {"position": [)" + x + ", 0, " +
         z + "]}},";
}

// A level scene: the lane definer at z 10 (grid fields from the case), a crate that is no enemy
// and the case's grunts. A grunt is any template whose root has an enemy component.
class EnemyGridCheckTest : public ::testing::TestWithParam<GridCase> {
 protected:
  // Adds what the cases share. The level itself depends on the parameter, so the test body adds it
  // before validating.
  EnemyGridCheckTest() {
    game.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Level"})");
    game.AddFile("templates/Grunt", R"({"template": {"name": "Grunt", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "$id": "health"}, {"$type": "EnemyMovementComponent"},
        {"$type": "EnemyShooterComponent"}, {"$type": "EnemyEntityBase", "health": {"$ref": "health"}}]}})");
    game.AddFile("templates/Crate", R"({"template": {"name": "Crate"}})");
  }

  test::GameEngine game;
};

TEST_P(EnemyGridCheckTest, EveryEnemyStandsOnACellOfItsOwn) {
  // The order matters to the expected paths: Lanes is scene[0] and Crate scene[1], so a case's
  // first grunt is scene[2]. The crate stands far off the grid and must not be reported. "Last"
  // closes the list after the final comma of the placements.
  game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Lanes", "transform": {"position": [0, 0, 10]}, "components": [{"$type": "EnemyLaneDefiner", )" +
                                   GetParam().grid + R"(}]},
      {"name": "Crate", "template": "templates/Crate", "transform": {"position": [40, 0, 40]}},
      )" + GetParam().enemies + R"(
      {"name": "Last"}]})");

  EXPECT_THAT(test::ContentErrorLines(host::content::ValidateContent(game.engine)),
              ::testing::ElementsAreArray(GetParam().errors));
}

// Two lanes 2 apart, three cells across 4: cells at x -2, 0, 2 and z 10, 12.
const std::string kGrid = R"("lanesCount": 2, "cellsInLane": 3, "halfWidth": 2, "separation": 2)";

INSTANTIATE_TEST_SUITE_P(
    Levels, EnemyGridCheckTest,
    ::testing::Values(
        GridCase{"OnTheirCells", kGrid, Grunt("A", "-2", "10") + Grunt("B", "2", "12") + Grunt("C", "0", "10"), {}},
        GridCase{"NearEnoughToACell", kGrid, Grunt("A", "-1.4", "10.6"), {}},
        GridCase{"BeyondTheLastCell", kGrid, Grunt("A", "0", "10") + Grunt("B", "5", "12"),
                 {"scenes/Level.json: $.scene[3].transform.position: the enemy 'B' stands off the enemy grid (2 lanes "
                  "of 3 cells): the nearest cell, cell 3 of lane 2, is 3.00 away, more than 1.00"}},
        GridCase{"BehindTheLastLane", kGrid, Grunt("A", "0", "15"),
                 {"scenes/Level.json: $.scene[2].transform.position: the enemy 'A' stands off the enemy grid (2 lanes "
                  "of 3 cells): the nearest cell, cell 2 of lane 2, is 3.00 away, more than 1.00"}},
        GridCase{"TwoOnOneCell", kGrid, Grunt("A", "2", "12") + Grunt("B", "0", "10") + Grunt("C", "2.3", "11.8"),
                 {"scenes/Level.json: $.scene[4].transform.position: the enemy 'C' stands on the cell of 'A' (cell 3 "
                  "of lane 2)"}},
        // The definer's own defaults: five lanes 2 apart, four cells across 6.
        GridCase{"DefaultGrid", "\"lanesCount\": 5", Grunt("A", "3", "18") + Grunt("B", "-3", "19.5"),
                 {"scenes/Level.json: $.scene[3].transform.position: the enemy 'B' stands off the enemy grid (5 lanes "
                  "of 4 cells): the nearest cell, cell 1 of lane 5, is 1.50 away, more than 1.00"}},
        GridCase{"MoreLanesThanTheCameraFrames", R"("lanesCount": 7)", "",
                 {"scenes/Level.json: $.scene[0].components[0].lanesCount: 7 is out of range 1 to 6"}},
        GridCase{"NoLanes", R"("lanesCount": 0)", "",
                 {"scenes/Level.json: $.scene[0].components[0].lanesCount: 0 is out of range 1 to 6"}}),
    [](const ::testing::TestParamInfo<GridCase>& param) { return std::string(param.param.name); });

// No file is added for the Goblin template. The single expected error points at the placement's
// "template" field, so the missing kind must not cause a second complaint about the grid.
TEST(EnemyGridCheck, AnEnemyOfAKindThereIsNoFileForIsRefusedByName) {
  test::GameEngine game;
  game.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Level"})");
  game.AddFile("scenes/Level", R"({"scene": [{"name": "Lanes", "components": [{"$type": "EnemyLaneDefiner"}]},
      {"name": "Goblin", "template": "templates/Goblin"}]})");

  const auto errors = host::content::ValidateContent(game.engine);

  // Stops the test here on a wrong count, because the lines below index the first error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "scenes/Level.json");
  EXPECT_EQ(errors[0].path, "$.scene[1].template");
  EXPECT_THAT(errors[0].message, ::testing::HasSubstr("templates/Goblin"));
}

}  // namespace
