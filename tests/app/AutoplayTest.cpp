/*
 * Plays the battle project headless through the built executable and checks what each run leaves
 * behind: the level lines on standard output, the save, the coins, the analytics events and the
 * log. Run starts a game on a named data folder, and Save starts the executable again with
 * --print-save to read the progress kept there. WeakenPlayer has to come before Run, since it
 * points the content at a changed copy. The parameterised suite at the end breaks the save first
 * and then checks how the run reports it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRunner.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::filesystem::path kBattle = LANETHROW_TEST_DATA_DIR "/battle";

struct ProgressionEvent {
  std::string status;
  std::string name;
  bool operator==(const ProgressionEvent&) const = default;
};

// GoogleTest finds this by its name and argument types and uses it in failure messages, which then
// read "start Level001" instead of raw bytes.
void PrintTo(const ProgressionEvent& event, std::ostream* out) { *out << event.status << " " << event.name; }

// Headless runs of the battle project (or a changed copy of it), each data folder its own save.
class AutoplayTest : public ::testing::Test {
 protected:
  std::filesystem::path DataDir(const std::string& name) const { return app.Folder() / name; }

  app_test::AppResult Run(std::vector<std::string> arguments, const std::string& dataName = "data") const {
    std::vector<std::string> all{"--headless", "--content", content.string(), "--data-dir", DataDir(dataName).string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return app.Run(all);
  }

  nlohmann::json Save(const std::string& dataName = "data") const {
    // Goes to app.Run directly, as printing the save takes no --headless. An earlier result stays
    // intact, because AppResult holds the text itself and not the output files this run
    // overwrites.
    const auto result =
        app.Run({"--print-save", "--content", content.string(), "--data-dir", DataDir(dataName).string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return nlohmann::json::parse(result.out);
  }

  int Coins(const std::string& dataName = "data") const {
    const nlohmann::json resources = Save(dataName)["resources"];
    // The resources are saved as two arrays side by side, where _values[i] belongs to _keys[i]. A
    // save without the coin key counts as 0 coins.
    for (std::size_t i = 0; i < resources["_keys"].size(); ++i) {
      if (resources["_keys"][i] == "coin") return resources["_values"][i].get<int>();
    }
    return 0;
  }

  std::vector<ProgressionEvent> AnalyticsEvents(const std::string& dataName = "data") const {
    std::istringstream lines(app_test::ReadFile(DataDir(dataName) / "analytics" / "events.jsonl"));
    std::vector<ProgressionEvent> events;
    // One JSON object stands on each line, in the order the run wrote them. A line that does not
    // parse throws and so fails the test.
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json event = nlohmann::json::parse(line);
      events.push_back({event["status"].get<std::string>(), event["name"].get<std::string>()});
    }
    return events;
  }

  // Plays a copy of the battle project whose player has this much health.
  void WeakenPlayer(int health) {
    // From here on Run and Save use the copy, so the shared test data stays as it is for the other
    // tests.
    content = app.Folder() / "weak";
    std::filesystem::copy(kBattle, content, std::filesystem::copy_options::recursive);
    for (const char* level : {"scenes/Battle.json", "scenes/Duel.json"}) {
      std::string scene = app_test::ReadFile(content / level);
      const std::string authored = "\"MaxHealth\": 100";
      // Only the first match in each scene is changed. The assertion guards the exact spelling: if
      // the scene's health or spacing changes, the test stops here instead of playing with full
      // health.
      const auto at = scene.find(authored);
      ASSERT_NE(at, std::string::npos) << level;
      scene.replace(at, authored.size(), "\"MaxHealth\": " + std::to_string(health));
      app_test::WriteFile(content / level, scene);
    }
  }

  app_test::AppRunner app;
  std::filesystem::path content = kBattle;
};

TEST_F(AutoplayTest, WinsBothLevelsAndSavesTheirAdvanceRewardsAndReports) {
  const auto result = Run({"--autoplay", "--levels", "2", "--seed", "1"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Level 1: won\nLevel 2: won\n");
  // The index starts at 0 and moves on by one for each win, so two wins leave 2.
  EXPECT_EQ(Save()["LevelData"]["LevelIndex"], 2);
  EXPECT_EQ(Coins(), 10 + 1);
  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre(ProgressionEvent{"start", "Level001"}, ProgressionEvent{"complete", "Level001"},
                          ProgressionEvent{"start", "Level002"}, ProgressionEvent{"complete", "Level002"}));
}

TEST_F(AutoplayTest, UntouchedScreenEndsTheLevelInDefeatWithTheReducedReward) {
  WeakenPlayer(5);

  // Without --autoplay nothing touches the screen. The 1200 frames must be enough for the level to
  // be lost and its reward saved.
  const auto result = Run({"--frames", "1200"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "") << "only the autoplay reports levels";
  EXPECT_EQ(Save()["LevelData"]["LevelIndex"], 0);
  EXPECT_EQ(Coins(), 3) << "a quarter of 10, rounded up";
  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre(ProgressionEvent{"start", "Level001"}, ProgressionEvent{"fail", "Level001"}));
}

TEST_F(AutoplayTest, LostLevelIsReportedAndRetriedThroughItsWindow) {
  WeakenPlayer(1);

  // A lost level counts towards --levels too: the two levels asked for are two tries at level 1,
  // and the run ends without a win.
  const auto result = Run({"--autoplay", "--levels", "2"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Level 1: lost\nLevel 1: lost\n");
  EXPECT_EQ(Save()["LevelData"]["LevelIndex"], 0);
  // Each defeat pays the reduced reward of 3, so the retry brings the total to 6 while the level
  // index stays at 0.
  EXPECT_EQ(Coins(), 3 + 3);
  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre(ProgressionEvent{"start", "Level001"}, ProgressionEvent{"fail", "Level001"},
                          ProgressionEvent{"start", "Level001"}, ProgressionEvent{"fail", "Level001"}));
}

TEST_F(AutoplayTest, WithoutLevelsItPlaysOnUntilTheFramesEnd) {
  const auto result = Run({"--autoplay", "--frames", "1000"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Only the start of the output is compared, as the number of levels that fit into 1000 frames is
  // left open.
  EXPECT_THAT(result.out, StartsWith("Level 1: won\nLevel 2: won\nLevel 3: won\n")) << "the level list wraps around";
  EXPECT_THAT(app_test::ReadFile(DataDir("data") / "lanethrow.log"), HasSubstr("The run ended after 1000 frames."));
}

TEST_F(AutoplayTest, SameSeedPlaysTheSameRun) {
  const std::filesystem::path first = app.Folder() / "first.input";
  const std::filesystem::path second = app.Folder() / "second.input";
  // The two runs use data folders of their own, so that the second does not continue from the save
  // of the first.
  ASSERT_EQ(Run({"--autoplay", "--levels", "2", "--seed", "7", "--record", first.string()}, "a").exitCode, 0);
  ASSERT_EQ(Run({"--autoplay", "--levels", "2", "--seed", "7", "--record", second.string()}, "b").exitCode, 0);

  const std::string recording = app_test::ReadFile(first);
  // Two recordings without a touch would also be equal, so this makes sure that there is something
  // to compare.
  EXPECT_THAT(recording, HasSubstr(" down ")) << "the bot touched the screen";
  EXPECT_EQ(recording, app_test::ReadFile(second));
}

TEST_F(AutoplayTest, ReplayOfARecordedRunEndsWithTheSameSaveAndLog) {
  const std::filesystem::path recording = app.Folder() / "run.input";
  ASSERT_EQ(Run({"--autoplay", "--levels", "2", "--seed", "3", "--record", recording.string()}, "played").exitCode, 0);

  // The replay is given neither a seed nor --autoplay: the recording has to supply all that the
  // first run depended on.
  const auto replay = Run({"--replay", recording.string()}, "replayed");

  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Save("replayed"), Save("played"));
  EXPECT_EQ(Save("replayed")["LevelData"]["LevelIndex"], 2);
  EXPECT_EQ(app_test::ReadLogWithoutTimes(DataDir("replayed") / "lanethrow.log"),
            app_test::ReadLogWithoutTimes(DataDir("played") / "lanethrow.log"));
}

struct BrokenSaveCase {
  std::string name;
  // A plain function pointer, so the cases can only pass lambdas that capture nothing; the folder
  // comes in as the argument.
  void (*breakSave)(const std::filesystem::path& saveFolder);
  std::vector<std::string> arguments;
  std::string levels;   // what the run reports on standard output
  std::string problem;  // after the save's path
  friend void PrintTo(const BrokenSaveCase& value, std::ostream* out) { *out << value.name; }
};

class AutoplayBrokenSaveTest : public AutoplayTest, public ::testing::WithParamInterface<BrokenSaveCase> {};

TEST_P(AutoplayBrokenSaveTest, IsReportedOnceThePlayGoesOnAndTheRunEndsWithOne) {
  const std::filesystem::path saveFolder = DataDir("data") / "Prog";
  GetParam().breakSave(saveFolder);

  const auto result = Run(GetParam().arguments);

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, GetParam().levels);
  // Starts the search before the closing newline. For "a\nb\n" of size 4 it searches back from 2,
  // finds the newline at 1 and takes "b\n". With a single line rfind gives npos, and npos + 1 is
  // 0, which takes the whole text.
  const std::string lastLine = result.err.substr(result.err.rfind('\n', result.err.size() - 2) + 1);
  EXPECT_THAT(lastLine, StartsWith("lanethrow: the progress of this run is not saved: " + GetParam().problem + " " +
                                   (saveFolder / "SData.json").string() + " ("));
  const std::string log = app_test::ReadFile(DataDir("data") / "lanethrow.log");
  int failures = 0;
  // Counts the reports in the log, as the same failure must not be logged again at each later
  // attempt to save.
  for (std::size_t at = log.find("Saving failed"); at != std::string::npos; at = log.find("Saving failed", at + 1)) {
    ++failures;
  }
  EXPECT_EQ(failures, 1) << log;
  EXPECT_THAT(log, Not(HasSubstr("Unhandled error")));
}

// The first case puts a folder where the save file belongs, so reading fails; the second puts a
// file where the save's folder belongs, so writing fails. In both the play itself has to go on.
INSTANTIATE_TEST_SUITE_P(
    Saves, AutoplayBrokenSaveTest,
    ::testing::Values(
        // The frame limit only ends the run if the autoplay cannot.
        BrokenSaveCase{"SaveIsAFolder",
                       [](const std::filesystem::path& folder) {
                         std::filesystem::create_directories(folder / "SData.json");
                       },
                       {"--autoplay", "--levels", "2", "--frames", "3000"},
                       "Level 1: won\nLevel 2: won\n",
                       "cannot read the save"},
        BrokenSaveCase{"SaveFolderCannotBeMade",
                       [](const std::filesystem::path& folder) { app_test::WriteFile(folder, "not a folder"); },
                       {"--frames", "60"},
                       "",
                       "cannot write the save"}),
    [](const ::testing::TestParamInfo<BrokenSaveCase>& param) { return param.param.name; });

}  // namespace
