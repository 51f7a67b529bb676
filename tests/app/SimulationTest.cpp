/*
 * Runs the executable with --simulate and checks its table, CSV and plot, then the options it must
 * refuse. The first group plays real levels and compares results between runs: the same seeds with
 * different numbers of jobs, and the same level with different bot skills. The second group feeds
 * in faulty command lines and expects exit code 2, a message on the error stream and nothing on
 * the output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppRunner.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Moves on by one character after a match, so overlapping matches count too. An empty result of
// find ends the loop, giving 0 when the text does not occur.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The simulator on the shipped campaign: its plays are processes of the executable under test.
class SimulationTest : public ::testing::Test {
 protected:
  app_test::AppResult Simulate(std::vector<std::string> arguments) const {
    // The option goes in front, so the first argument a test passes is its value, the number of
    // plays: {"3", ...} becomes --simulate 3.
    arguments.insert(arguments.begin(), "--simulate");
    return app.Run(arguments);
  }

  app_test::AppRunner app;
};

TEST_F(SimulationTest, EachLevelOfTheRangeIsPlayedWithEverySeedAndSummedUpInTheTableCsvAndPlot) {
  const std::filesystem::path csv = app.Folder() / "balance.csv";
  const std::filesystem::path plot = app.Folder() / "balance.svg";

  const auto result =
      Simulate({"3", "--levels", "2..3", "--jobs", "2", "--csv", csv.string(), "--plot", plot.string()});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.out, StartsWith("level  plays  win rate"));
  // Three line ends are the header and one row for each of levels 2 and 3.
  EXPECT_EQ(Count(result.out, "\n"), 3u) << result.out;
  // The leading newline and the padding tie the numbers to their columns: level 2 with 3 plays,
  // not a 2 found elsewhere in the table.
  EXPECT_THAT(result.out, HasSubstr("\n    2      3 "));
  EXPECT_THAT(result.out, HasSubstr("\n    3      3 "));
  const std::string table = app_test::ReadFile(csv);
  EXPECT_THAT(table, StartsWith("level,plays,wins,win_rate,"));
  EXPECT_EQ(Count(table, "\n"), 3u);
  EXPECT_THAT(table, HasSubstr("\n2,3,"));
  const std::string svg = app_test::ReadFile(plot);
  EXPECT_THAT(svg, HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_EQ(Count(svg, "<circle"), 4u) << "a win rate and a duration for each of the two levels";
}

TEST_F(SimulationTest, TheSameCommandGivesTheSameTable) {
  const auto first = Simulate({"4", "--levels", "4", "--jobs", "3", "--skill", "typical"});
  // The two commands differ in --jobs alone, 3 against 1, so plays that finish in another order
  // must not alter the table.
  const auto second = Simulate({"4", "--levels", "4", "--jobs", "1", "--skill", "typical"});

  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(second.out, first.out) << "whatever the number of plays at once; the bot's errors are seeded too";
}

// The wins of the CSV's only level.
int WinsIn(const std::string& csv) {
  // Skips the header, then two commas, to reach the third column. In a row starting "17,12,9," the
  // search passes 17 and 12 and returns 9. This depends on the column order level, plays, wins.
  const std::size_t row = csv.find('\n') + 1;
  const std::size_t wins = csv.find(',', csv.find(',', row) + 1) + 1;
  return std::stoi(csv.substr(wins, csv.find(',', wins) - wins));
}

TEST_F(SimulationTest, AStrongPlayerWinsMoreThanATypicalOneAndThePerfectBotMost) {
  std::vector<int> wins;
  for (const char* skill : {"typical", "strong", "perfect"}) {
    const std::filesystem::path csv = app.Folder() / (std::string(skill) + ".csv");
    // Each skill gets the same level and the same 12 plays, so the win counts can be compared
    // directly without turning them into rates.
    const auto result = Simulate({"12", "--levels", "17", "--skill", skill, "--csv", csv.string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    wins.push_back(WinsIn(app_test::ReadFile(csv)));
  }
  // Typical against strong must differ, but strong against perfect may tie: both can reach the
  // ceiling of 12 wins.
  EXPECT_LT(wins[0], wins[1]) << "typical " << wins[0] << ", strong " << wins[1];
  EXPECT_LE(wins[1], wins[2]);
}

struct BadSimulationCase {
  std::string name;
  std::vector<std::string> arguments;
  // Matched as a part of the error output, so a case may give just the start of a message, as
  // NoJobs does.
  std::string error;
  friend void PrintTo(const BadSimulationCase& value, std::ostream* out) { *out << value.name; }
};

class BadSimulationTest : public ::testing::TestWithParam<BadSimulationCase> {
 protected:
  app_test::AppRunner app;
};

TEST_P(BadSimulationTest, SaysWhatIsWrongAndExitsWithTwo) {
  const auto result = app.Run(GetParam().arguments);

  EXPECT_EQ(result.exitCode, 2);
  EXPECT_THAT(result.err, HasSubstr(GetParam().error));
  // Nothing on the standard output means a refused command has not printed part of a table first.
  EXPECT_TRUE(result.out.empty());
}

// Each case breaks one rule, so the message shows which check answered. The range has several:
// 5..40 is well formed but runs past level 24, 3..1 is backwards, and 0..2 is refused for its
// lower end alone, which is why that message quotes '0' and not the whole range.
INSTANTIATE_TEST_SUITE_P(
    Options, BadSimulationTest,
    ::testing::Values(
        BadSimulationCase{"LevelsPastTheCampaign", {"--simulate", "2", "--levels", "5..40"},
                          "--levels 5..40 is not a range of the campaign's levels, 1..24"},
        BadSimulationCase{"LevelsBackwards", {"--simulate", "2", "--levels", "3..1"},
                          "--levels A..B needs A no greater than B, not '3..1'"},
        BadSimulationCase{"LevelZero", {"--simulate", "2", "--levels", "0..2"},
                          "--levels needs a whole number of at least 1, not '0'"},
        BadSimulationCase{"NoPlays", {"--simulate", "0"}, "--simulate needs a whole number from 1 to 100000, not '0'"},
        BadSimulationCase{"NoJobs", {"--simulate", "1", "--jobs", "0"}, "--jobs needs a whole number from 1 to 256"},
        BadSimulationCase{"RangeWithoutSimulate", {"--headless", "--autoplay", "--levels", "1..2"},
                          "--levels A..B needs --simulate"},
        BadSimulationCase{"CsvWithoutSimulate", {"--headless", "--autoplay", "--csv", "a.csv"},
                          "--csv needs --simulate"},
        BadSimulationCase{"SimulateHeadless", {"--simulate", "1", "--headless"}, "--simulate runs its own headless"},
        BadSimulationCase{"UnknownSkill", {"--simulate", "1", "--skill", "wizard"},
                          "--skill needs perfect, typical or strong, not 'wizard'"},
        BadSimulationCase{"SkillWithoutABot", {"--headless", "--frames", "3", "--skill", "strong"},
                          "--skill needs --autoplay or --simulate"}),
    [](const ::testing::TestParamInfo<BadSimulationCase>& param) { return param.param.name; });

}  // namespace
