/*
 * Plays whole levels by starting the game's executable, then judges each run by what it leaves
 * behind: exit code, printed lines, save, analytics events and log. The fixture's Play starts a
 * run in the test's data folder, and Save, Saved and Analytics read that folder afterwards. Runs
 * within one test share the folder, so a later run goes on from the earlier save unless the test
 * removes or rewrites it. The readers must therefore be called before the next run or removal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "game/persistence/SaveTestSupport.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Headless runs of the shipped game through the executable, each in a data folder of its own.
class ShippedGameTest : public ::testing::Test {
 protected:
  // The fixed options come first and the test's own follow, so a test names just what is special
  // to its run.
  app_test::AppResult Play(std::vector<std::string> arguments) const {
    std::vector<std::string> all{"--headless", "--data-dir", Data().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return app.Run(all);
  }
  std::filesystem::path Data() const { return app.Folder() / "data"; }
  nlohmann::json Save() const {
    // The save is read by a second process of the game, which prints it as JSON, so the tests need
    // not know how the file is stored. Output that is not JSON makes parse throw, which fails the
    // test.
    const app_test::AppResult printed = app.Run({"--print-save", "--data-dir", Data().string()});
    return nlohmann::json::parse(printed.out);
  }
  // The saved amount of a resource; none when the save holds no such name.
  std::optional<int> Saved(const std::string& name) const {
    // Resources are stored as two parallel arrays: the amount for the name at _keys[i] is at
    // _values[i]. A saved amount of 0 is thus distinct from a name that is absent.
    const nlohmann::json resources = Save()["resources"];
    for (std::size_t i = 0; i < resources["_keys"].size(); ++i) {
      if (resources["_keys"][i] == name) return resources["_values"][i].get<int>();
    }
    return std::nullopt;
  }
  std::vector<std::string> Analytics() const {
    std::vector<std::string> lines;
    const std::string text = app_test::ReadFile(Data() / "analytics" / "events.jsonl");
    // A line counts once its newline is found, so text after the last newline is left out.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  app_test::AppRunner app;
};

// The bot shops from the second level on: each time the cheapest projectile, thrown at once.
TEST_F(ShippedGameTest, TheBotWinsTheFirstThreeLevelsAndSpendsWhatItWonInTheShop) {
  const auto result = Play({"--autoplay", "--levels", "3", "--seed", "1", "--log-level", "debug"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Level 1: won\nLevel 2: won\nLevel 3: won\n");
  // The index counts from zero: after levels 1 to 3 are won, 3 points at the fourth.
  EXPECT_EQ(Save()["LevelData"]["LevelIndex"], 3);
  EXPECT_EQ(Saved("coins"), 10 + 12 + 12 - 2 * 10) << "the rewards of three levels less two stun stones";
  EXPECT_EQ(Saved("stunStone"), 0) << "each was thrown";
  const std::string log = app_test::ReadFile(Data() / "lanethrow.log");
  const auto count = [&log](const std::string& line) {
    std::size_t found = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++found;
    return found;
  };
  // Two purchases at 10 coins match the 20 taken off in the sum above, and two selections match
  // the stock of 0.
  EXPECT_EQ(count("Autoplay buys one stunStone for 10."), 2u);
  EXPECT_EQ(count("Autoplay selects stunStone: 1 owned."), 2u);
  EXPECT_THAT(Analytics(), ElementsAre(R"({"status":"start","name":"Level001"})",
                                       R"({"status":"complete","name":"Level001"})",
                                       R"({"status":"start","name":"Level002"})",
                                       R"({"status":"complete","name":"Level002"})",
                                       R"({"status":"start","name":"Level003"})",
                                       R"({"status":"complete","name":"Level003"})"));
  EXPECT_THAT(app_test::ReadFile(Data() / "lanethrow.log"),
              HasSubstr("[info] <color=#2AEC3A>Analytics:</color> Sending Level003 COMPLETED"));
  EXPECT_THAT(result.err, HasSubstr("[info] Analytics: Sending Level003 COMPLETED"))
      << "a console that is not a terminal shows the text without its tags";
}

TEST_F(ShippedGameTest, TheBotWinsTheFirstFiveLevelsHoldingEachThrowForTheLaneOfItsTarget) {
  const auto result = Play({"--autoplay", "--levels", "5", "--seed", "1", "--log-level", "debug"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, "Level 1: won\nLevel 2: won\nLevel 3: won\nLevel 4: won\nLevel 5: won\n");
  // The groups are the power, the lane selected and the lane of the target. The second group
  // allows a minus sign so that a throw selecting a negative lane is still matched and fails the
  // comparison, instead of being passed over.
  const std::regex aimed(R"(Autoplay throw, aimed: power ([0-9.]+) selects lane (-?\d+); the target stands in lane (\d+)\.)");
  // Kept in a named variable because the regex iterators and their matches point into this string.
  const std::string log = app_test::ReadFile(Data() / "lanethrow.log");
  std::set<int> lanes;
  for (auto it = std::sregex_iterator(log.begin(), log.end(), aimed); it != std::sregex_iterator(); ++it) {
    const int selected = std::stoi((*it)[2]);
    EXPECT_EQ(selected, std::stoi((*it)[3])) << (*it)[0];
    EXPECT_GE(std::stof((*it)[1]), 0.5f) << "a tap selects no lane";
    lanes.insert(selected);
  }
  // The set drops repeats, so this counts different lanes, not throws. It also fails when no log
  // line matches the pattern, in which case the loop would have checked nothing.
  EXPECT_GE(lanes.size(), 3u) << "throws held for lanes at several depths";
}

TEST_F(ShippedGameTest, AReturningPlayerWhoNeverTouchesTheScreenLosesTheFirstLevelAndKeepsAQuarterOfItsReward) {
  test::WriteReturningPlayerSave(Data());
  // No bot and no recording is given, so nothing plays; the level has to be lost within these
  // 12000 frames.
  const auto result = Play({"--frames", "12000"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(Analytics().back(), R"({"status":"fail","name":"Level001"})");
  EXPECT_EQ(Save()["LevelData"]["LevelIndex"], 0);
  EXPECT_EQ(Saved("coins"), 3) << "10 times 0.25, rounded up";
}

TEST_F(ShippedGameTest, ARecordedRunOfTheBotReplaysToTheSameSaveAndLog) {
  const std::filesystem::path recording = app.Folder() / "run.rec";
  ASSERT_EQ(Play({"--autoplay", "--levels", "2", "--record", recording.string()}).exitCode, 0);
  const nlohmann::json recordedSave = Save();
  const std::string recordedLog = app_test::ReadLogWithoutTimes(Data() / "lanethrow.log");
  // The replay must start from an empty folder like the recorded run did, or it would go on from
  // that run's save. The recording lies beside the data folder, not in it, and so survives; the
  // save and log were read first because they do not.
  std::filesystem::remove_all(Data());

  const auto replay = Play({"--replay", recording.string()});

  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(Save(), recordedSave);
  EXPECT_EQ(app_test::ReadLogWithoutTimes(Data() / "lanethrow.log"), recordedLog);
}

}  // namespace

namespace {

// A first-time player meets the battle tutorial on the first level and the shop tutorial on the
// second; the bot does what the hand shows. Once completed, neither comes back, not even on a
// replay of those levels.
TEST_F(ShippedGameTest, TheBotFollowsTheHandThroughBothTutorialsWhichNeverComeBack) {
  const auto first = Play({"--autoplay", "--levels", "2", "--seed", "1"});

  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "Level 1: won\nLevel 2: won\n");
  nlohmann::json save = Save();
  EXPECT_EQ(save["Tutorial"]["completed"], nlohmann::json::array({"battle", "shop"}));
  const std::string log = app_test::ReadLogWithoutTimes(Data() / "lanethrow.log");
  // A message that is missing gives npos, the largest size_t. Anywhere but last it breaks the
  // ascending order, and in last place the separate check catches it, so one test covers both
  // presence and order.
  const std::vector<std::size_t> steps{log.find("The tutorial 'battle' starts."),
                                       log.find("The tutorial 'battle' is completed."),
                                       log.find("The tutorial 'shop' starts."),
                                       log.find("The tutorial 'shop' is completed.")};
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()) && steps.back() != std::string::npos) << log;

  // Only the level goes back to the start; the list of completed tutorials stays in the save, and
  // it is what should keep them from coming back.
  save["LevelData"]["LevelIndex"] = 0;
  test::WriteFile(Data() / "Prog" / "SData.json",
                  test::Unscrambled(save.dump(), Tallowick::Strongbox::StrongboxSettings::kDefaultEncryptionKey));
  const auto again = Play({"--autoplay", "--levels", "2", "--seed", "1"});

  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.out, "Level 1: won\nLevel 2: won\n");
  // The first run logged such lines to the same path, so this also relies on a run starting its
  // log afresh.
  EXPECT_THAT(app_test::ReadLogWithoutTimes(Data() / "lanethrow.log"), ::testing::Not(HasSubstr("The tutorial")));
  EXPECT_EQ(Save()["Tutorial"]["completed"], nlohmann::json::array({"battle", "shop"}));
}

}  // namespace
