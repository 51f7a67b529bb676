/*
 * Checks the command line of the built executable from outside: its options, exit codes, error
 * lines, log, save printing, recordings and content validation. The fixture gives each test a
 * folder of its own, and RunHeadless adds the arguments for a run without a window on the small
 * test content, while tests of other modes call app.Run directly. Most failures go through
 * ExpectFailure, which ties an exit code to a single line on standard error; --validate is
 * different and prints its findings on standard output. The parameterised suites set up one fault
 * per case in that folder before they start the executable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "game/persistence/SaveTestSupport.h"
#include "game/persistence/StrongboxSettings.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::filesystem::path kTestData = LANETHROW_TEST_DATA_DIR "/app";

// The run failed with this exit code and said why on one line of standard error.
void ExpectFailure(const app_test::AppResult& result, int exitCode, const std::string& error) {
  EXPECT_EQ(result.exitCode, exitCode);
  // The first newline has to be the last character, which allows exactly one line. On empty text
  // both sides of the comparison would be npos, but the check of the prefix has failed by then.
  EXPECT_TRUE(result.err.starts_with("lanethrow: ") && result.err.find('\n') == result.err.size() - 1) << result.err;
  EXPECT_THAT(result.err, HasSubstr(error));
}

class LanethrowAppTest : public ::testing::Test {
 protected:
  std::filesystem::path DataDir(const std::string& name = "data") const { return app.Folder() / name; }

  // A headless run of the test content keeping its save in DataDir(dataName).
  app_test::AppResult RunHeadless(std::vector<std::string> arguments, const std::string& dataName = "data") const {
    // Holds no limit of its own: --headless is refused without --frames, --replay or --autoplay,
    // so the caller has to pass one of them.
    std::vector<std::string> all{"--headless", "--content", (kTestData / "content").string(), "--data-dir",
                                 DataDir(dataName).string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return app.Run(all);
  }
  std::string LogOf(const std::string& dataName = "data") const {
    return app_test::ReadFile(DataDir(dataName) / "lanethrow.log");
  }

  app_test::AppRunner app;
};

TEST_F(LanethrowAppTest, HelpListsEveryOptionAndEndsWell) {
  const auto result = app.Run({"--help"});

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.out, StartsWith("Usage: lanethrow"));
  // An option dropped from the help fails here by its name. One that is newly added has to be put
  // into this list by hand to be covered.
  for (const char* option : {"--data-dir", "--content", "--headless", "--screen", "--seed", "--frames", "--record",
                             "--replay", "--autoplay", "--levels", "--validate", "--print-save", "--screenshot",
                             "--fps", "--fast", "--log-level", "--help", "--play-report", "--simulate", "--jobs",
                             "--csv", "--plot", "--skill", "--watch", "--analytics-report"}) {
    EXPECT_THAT(result.out, HasSubstr(option));
  }
}

TEST_F(LanethrowAppTest, HeadlessRunOfSomeFramesLoadsTheStartSceneAndLogsToTheDataFolder) {
  // Gives neither a seed nor a screen, so the first line of the log shows the defaults, seed 1 and
  // 720 x 1280.
  const auto result = RunHeadless({"--frames", "30"});

  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::string log = LogOf();
  EXPECT_THAT(log, HasSubstr("[info] Lanethrow starts with seed 1 on a screen of 720 x 1280.\n"));
  EXPECT_THAT(log, HasSubstr("[info] Loaded the scene scenes/AppTest\n"));
  EXPECT_THAT(log, HasSubstr("[info] The run ended after 30 frames.\n"));
  EXPECT_THAT(result.err, HasSubstr("[info] The run ended after 30 frames.")) << "the console shows the log too";
}

TEST_F(LanethrowAppTest, EachLineOfTheLogStartsWithItsLocalTimeToTheMillisecond) {
  // The run is enclosed between two readings of the clock in whole seconds. The log time is
  // compared without its milliseconds, so a line written in the same second as either reading
  // still fits.
  const std::time_t before = std::time(nullptr);
  ASSERT_EQ(RunHeadless({"--frames", "2", "--log-level", "debug"}).exitCode, 0);
  const std::time_t after = std::time(nullptr);

  const std::string log = LogOf();
  // The first group leaves the milliseconds out, because get_time below reads whole seconds only.
  // The \S asks for some text after the level, so an empty message does not match.
  const std::regex line(R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)\.\d{3} \[(debug|info|warning|error)\] \S.*)");
  std::istringstream lines(log);
  int count = 0;
  for (std::string text; std::getline(lines, text); ++count) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(text, match, line)) << text;
    std::tm time{};
    std::istringstream(match[1].str()) >> std::get_time(&time, "%Y-%m-%d %H:%M:%S");
    // Lets mktime find out whether daylight saving time applies. With the 0 from the
    // initialisation it would take the time as standard time, which is an hour off in summer.
    time.tm_isdst = -1;
    const std::time_t logged = std::mktime(&time);
    EXPECT_TRUE(logged >= before && logged <= after) << text << " is not the local time of the run";
  }
  // An empty or unreadable log would pass the loop without a single check, so a least number of
  // lines is required.
  EXPECT_GE(count, 3);
}

TEST_F(LanethrowAppTest, EachRunReplacesTheLogOfTheLastOne) {
  ASSERT_EQ(RunHeadless({"--frames", "30"}).exitCode, 0);
  // Differs from the first run in seed, screen and length, so each line checked below can only
  // come from this run, and "30 frames" only from the one before.
  ASSERT_EQ(RunHeadless({"--frames", "2", "--seed", "9", "--screen", "100x200"}).exitCode, 0);

  const std::string log = LogOf();
  EXPECT_THAT(log, HasSubstr("seed 9 on a screen of 100 x 200"));
  EXPECT_THAT(log, HasSubstr("The run ended after 2 frames."));
  EXPECT_THAT(log, Not(HasSubstr("30 frames")));
}

TEST_F(LanethrowAppTest, LogLevelLeavesOutWhatIsBelowIt) {
  // A run of one frame logs [info] lines at the default level, so their absence comes from the
  // option.
  ASSERT_EQ(RunHeadless({"--frames", "1", "--log-level", "warning"}).exitCode, 0);

  EXPECT_THAT(LogOf(), Not(HasSubstr("[info]")));
}

TEST_F(LanethrowAppTest, WithoutDataDirTheSaveAndLogGoToTheXdgDataFolder) {
  // The test does not create this folder. That the log exists at the end shows that the run made
  // the folders on the way to it.
  const std::filesystem::path xdg = app.Folder() / "xdg";
  const auto result = app.Run({"--headless", "--frames", "1", "--content", (kTestData / "content").string()},
                              {"XDG_DATA_HOME=" + xdg.string()});

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::exists(xdg / "lanethrow" / "lanethrow.log"));
}

TEST_F(LanethrowAppTest, PicturesAreReadFromTheContentFolderItIsGiven) {
  const std::filesystem::path content = app.Folder() / "content";
  std::filesystem::copy(LANETHROW_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  // Only the copy loses the picture. The log has to name the path inside the copy, which shows
  // where the program looked, and the exit code of 0 shows that the run goes on without it.
  std::filesystem::remove(content / "sprites" / "Coin.png");

  const auto result = app.Run({"--headless", "--frames", "5", "--content", content.string(), "--data-dir",
                               DataDir().string()});

  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(LogOf(), HasSubstr("no file " + (content / "sprites" / "Coin.png").string()));
}

// Every file under the folder with its content, and every folder, to see that nothing changed.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  // Keyed by path, so two snapshots compare equal only if the same entries hold the same bytes. A
  // folder that does not exist gives an empty map, which lets a test take a snapshot before
  // anything is there.
  std::map<std::string, std::string> contents;
  if (!std::filesystem::exists(folder)) return contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    contents[entry.path().string()] = entry.is_directory() ? "folder" : app_test::ReadFile(entry.path());
  }
  return contents;
}

// Uses the helper for reading in the other direction. This holds only as long as scrambling twice
// with the same key gives back the first text.
std::string Scrambled(const std::string& text) {
  return test::Unscrambled(text, Tallowick::Strongbox::StrongboxSettings::kDefaultEncryptionKey);
}

TEST_F(LanethrowAppTest, PrintSaveShowsThePlainRecordOfAScrambledSaveAndChangesNothing) {
  // Names only two fields on purpose: the settings are left out, so that the check of
  // isVibrationAllowed below sees a default.
  app_test::WriteFile(DataDir() / "Prog" / "SData.json", Scrambled(R"({"lastLevel":2,"LevelData":{"LevelIndex":3}})"));
  const auto before = Contents(DataDir());

  const auto result = app.Run({"--print-save", "--data-dir", DataDir().string()});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  const nlohmann::json save = nlohmann::json::parse(result.out);
  EXPECT_EQ(save.at("LevelData").at("LevelIndex"), 3);
  EXPECT_EQ(save.at("lastLevel"), 2);
  EXPECT_EQ(save.at("Settings").at("isVibrationAllowed"), true) << "what the file leaves out keeps its default";
  // Printing must not start a log on the console, so that the output can be passed on as plain
  // JSON.
  EXPECT_EQ(result.err, "");
  // Covers new files as well as changed ones: a log file created in the data folder would already
  // make the maps differ.
  EXPECT_EQ(Contents(DataDir()), before);
}

struct PrintFailureCase {
  std::string name;
  // A plain function pointer, so the lambdas of the cases cannot capture and get the path of the
  // save as their argument.
  void (*placeSave)(const std::filesystem::path& save);
  std::string problem;  // with {} for the save's path
  friend void PrintTo(const PrintFailureCase& value, std::ostream* out) { *out << value.name; }
};

class LanethrowPrintFailureTest : public LanethrowAppTest, public ::testing::WithParamInterface<PrintFailureCase> {};

TEST_P(LanethrowPrintFailureTest, SaysWhatIsWrongWithWhichFileAndChangesNothing) {
  const std::filesystem::path save = DataDir() / "Prog" / "SData.json";
  GetParam().placeSave(save);
  // Taken after the save is placed and before the executable runs. Earlier it would count the
  // test's own file as a change, later it could not show what the run changed.
  const auto before = Contents(app.Folder());

  const auto result = app.Run({"--print-save", "--data-dir", DataDir().string()});

  std::string problem = GetParam().problem;
  // Each case needs the {} in its text. The folder's path is only known while the test runs, so it
  // cannot stand in the table; without the {} the replace would throw.
  problem.replace(problem.find("{}"), 2, save.string());
  ExpectFailure(result, 1, problem);
  EXPECT_TRUE(result.out.empty());
  auto after = Contents(app.Folder());
  // The runner captures the output into these two files in the same folder. They appear with the
  // first run, after the snapshot was taken, and are no change made by the program.
  after.erase((app.Folder() / "stdout.txt").string());
  after.erase((app.Folder() / "stderr.txt").string());
  EXPECT_EQ(after, before);
}

// Runs from no file at all over an empty one and one that is no JSON to a readable record with a
// value out of range, and ends with a folder in the save's place. Each has a message of its own,
// so a user can tell a save that is absent from one that is damaged.
INSTANTIATE_TEST_SUITE_P(
    Saves, LanethrowPrintFailureTest,
    ::testing::Values(
        PrintFailureCase{"NoSave", [](const std::filesystem::path&) {}, "there is no save at {}"},
        PrintFailureCase{"Empty", [](const std::filesystem::path& save) { app_test::WriteFile(save, ""); },
                         "the save {} holds no record"},
        PrintFailureCase{"NotJson", [](const std::filesystem::path& save) { app_test::WriteFile(save, "{ not a save"); },
                         "the save {} is damaged: no JSON text"},
        PrintFailureCase{"NegativeLevelIndex",
                         [](const std::filesystem::path& save) {
                           // Scrambled as in the test of a good save, so the text can be read and
                           // the refusal comes from the range of the index.
                           app_test::WriteFile(save, Scrambled(R"({"LevelData":{"LevelIndex":-100}})"));
                         },
                         "the save {} is damaged: LevelData.LevelIndex: value out of range"},
        PrintFailureCase{"Folder", [](const std::filesystem::path& save) { std::filesystem::create_directories(save); },
                         "cannot read the save {}: it is a folder"}),
    [](const ::testing::TestParamInfo<PrintFailureCase>& param) { return param.param.name; });

TEST_F(LanethrowAppTest, ARecordedRunReplayedGivesTheSameRecordingLogAndSave) {
  const std::filesystem::path first = app.Folder() / "first.rec";
  const std::filesystem::path second = app.Folder() / "second.rec";
  // Two steps: the stored recording is replayed and recorded as first.rec, then first.rec is
  // replayed and recorded as second.rec. The first step shows that recording gives back its input
  // byte for byte, the second that a recording made by the program replays just as well.
  ASSERT_EQ(RunHeadless({"--replay", (kTestData / "Pointer.rec").string(), "--record", first.string(), "--log-level",
                         "debug"},
                        "first")
                .exitCode,
            0);
  ASSERT_EQ(
      RunHeadless({"--replay", first.string(), "--record", second.string(), "--log-level", "debug"}, "second").exitCode,
      0);

  EXPECT_EQ(app_test::ReadFile(first), app_test::ReadFile(kTestData / "Pointer.rec"));
  EXPECT_EQ(app_test::ReadFile(second), app_test::ReadFile(first));
  const std::string log = LogOf("first");
  // The times at the start of the lines differ between two runs, so they are cut off. At the debug
  // level the logs hold the pointer events too, which makes this comparison stricter than one of
  // the saves.
  EXPECT_EQ(app_test::ReadLogWithoutTimes(DataDir("second") / "lanethrow.log"),
            app_test::ReadLogWithoutTimes(DataDir("first") / "lanethrow.log"));
  // No seed or screen was given on the command line, so both values come from the recording.
  EXPECT_THAT(log, HasSubstr("seed 7 on a screen of 600 x 1000"));
  EXPECT_THAT(log, HasSubstr("[debug] Frame 3: pointer -1 move at (310.5, 520.25)\n"));
  EXPECT_THAT(log, HasSubstr("The run ended after 40 frames."));
  EXPECT_EQ(app_test::ReadFile(DataDir("second") / "Prog" / "SData.json"),
            app_test::ReadFile(DataDir("first") / "Prog" / "SData.json"));
}

TEST_F(LanethrowAppTest, FrameLimitCutsAReplayShort) {
  // The whole recording lasts 40 frames, as the test above shows, so ending after 4 means that the
  // smaller limit wins.
  ASSERT_EQ(RunHeadless({"--replay", (kTestData / "Pointer.rec").string(), "--frames", "4"}).exitCode, 0);

  EXPECT_THAT(LogOf(), HasSubstr("The run ended after 4 frames."));
}

TEST_F(LanethrowAppTest, AnUnwritableDataFolderIsAnError) {
  // With a file at this path no folder can be created there, whatever rights the user running the
  // tests has.
  app_test::WriteFile(DataDir(), "a file where the folder should be");

  ExpectFailure(RunHeadless({"--frames", "1"}), 1, "cannot create the data folder");
  // Printing creates no folder, so the same obstacle shows up differently: nothing can exist below
  // a file, and the save is simply not there.
  ExpectFailure(app.Run({"--print-save", "--data-dir", DataDir().string()}), 1, "there is no save at");
}

struct BadOptionCase {
  std::string name;
  std::vector<std::string> arguments;
  // Only a part of the line, so a case can name just the words that matter to it.
  std::string error;
  friend void PrintTo(const BadOptionCase& value, std::ostream* out) { *out << value.name; }
};

class LanethrowBadOptionTest : public LanethrowAppTest, public ::testing::WithParamInterface<BadOptionCase> {};

// Code 2 is kept for a wrong command line. Faults found later, in content, recordings or saves,
// end with 1, so a script can tell the two apart.
TEST_P(LanethrowBadOptionTest, SaysWhatIsWrongOnOneLineAndExitsWithTwo) {
  const auto result = app.Run(GetParam().arguments);

  ExpectFailure(result, 2, GetParam().error);
}

// Covers single values first, then options that need or exclude each other. The numbers sit just
// outside their range: 0 and 1001 for an --fps from 1 to 1000. "12x" has to be refused as a whole
// and not read as 12. The combinations for a window add --frames 2, since a bare --headless is
// refused for having no end and would hide the message under test.
INSTANTIATE_TEST_SUITE_P(
    Options, LanethrowBadOptionTest,
    ::testing::Values(
        BadOptionCase{"Unknown", {"--fly"}, "unknown option '--fly'"},
        BadOptionCase{"MissingValue", {"--headless", "--frames"}, "--frames needs a value"},
        BadOptionCase{"ZeroFrames", {"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        BadOptionCase{"TrailingLetters", {"--frames", "12x"}, "not '12x'"},
        BadOptionCase{"NegativeSeed", {"--seed", "-1"}, "--seed needs a whole number"},
        BadOptionCase{"ScreenWithoutHeight", {"--screen", "720"}, "--screen needs WIDTHxHEIGHT"},
        BadOptionCase{"EmptyScreen", {"--screen", "0x100"}, "--screen needs WIDTHxHEIGHT"},
        BadOptionCase{"LogLevel", {"--log-level", "loud"}, "--log-level needs debug, info, warning or error"},
        BadOptionCase{"LevelsAlone", {"--levels", "3"}, "--levels needs --autoplay"},
        BadOptionCase{"EndlessHeadless", {"--headless"}, "--headless needs --frames N, --replay FILE or --autoplay"},
        BadOptionCase{"HeadlessScreenshot",
                      {"--headless", "--frames", "2", "--screenshot", "a.png"},
                      "--screenshot needs a window"},
        BadOptionCase{"ScreenshotWithoutFrames", {"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        BadOptionCase{"NoFps", {"--fps", "0"}, "--fps needs a whole number from 1 to 1000, not '0'"},
        BadOptionCase{"FpsOverTheTop", {"--fps", "1001"}, "--fps needs a whole number from 1 to 1000, not '1001'"},
        BadOptionCase{"FpsInWords", {"--fps", "sixty"}, "--fps needs a whole number from 1 to 1000, not 'sixty'"},
        BadOptionCase{"HeadlessFps", {"--headless", "--frames", "2", "--fps", "30"}, "--fps needs a window"},
        BadOptionCase{"HeadlessFast", {"--headless", "--frames", "2", "--fast"}, "--fast needs a window"},
        BadOptionCase{"FpsAndFast", {"--fps", "30", "--fast"}, "--fps and --fast cannot go together"},
        BadOptionCase{"HeadlessWatch", {"--headless", "--frames", "2", "--watch"}, "--watch restarts the level in a window"},
        BadOptionCase{"WatchedRecording", {"--watch", "--record", "a.rec"}, "--watch restarts the level in a window"},
        BadOptionCase{"ReplayWithSeed",
                      {"--headless", "--replay", "a.rec", "--seed", "3"},
                      "--seed and --screen cannot go with it"}),
    [](const ::testing::TestParamInfo<BadOptionCase>& param) { return param.param.name; });

struct BrokenContentCase {
  std::string name;
  // Pairs of a path inside the content folder and the text of that file. They are all the content
  // the run gets, as nothing shipped is copied here.
  std::vector<std::pair<std::string, std::string>> files;
  std::string error;
  friend void PrintTo(const BrokenContentCase& value, std::ostream* out) { *out << value.name; }
};

class LanethrowBrokenContentTest : public LanethrowAppTest, public ::testing::WithParamInterface<BrokenContentCase> {};

TEST_P(LanethrowBrokenContentTest, SaysWhichFileOnOneLineAndExitsWithOne) {
  const std::filesystem::path content = app.Folder() / "content";
  // Needed for the case that lists no files: without the folder the run would complain about the
  // folder itself and not about ProjectSettings.json.
  std::filesystem::create_directories(content);
  for (const auto& [file, text] : GetParam().files) app_test::WriteFile(content / file, text);

  const auto result = app.Run({"--headless", "--frames", "5", "--content", content.string(), "--data-dir",
                               DataDir().string()});

  ExpectFailure(result, 1, GetParam().error);
}

// The least that lets a run get as far as its start scene. The cases below add one file after the
// other to it.
const std::string kSettings = R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start"})";
// A start scene whose level manager lists these level assets.
std::string StartSceneListing(const std::string& levels) {
  // The text goes into the array as it is, so the caller writes the JSON itself: "levels/Level"
  // with its quotes, or null for a hole.
  return R"({"scene": [{"components": [{"$type": "LevelManager", "levelDatas": [)" + levels + "]}]}]}";
}
// Refers to scenes/Level, so a case that uses this asset also has to supply that scene.
const std::string kLevel = R"({"$type": "LevelData", "gameScene": {"scenePath": "scenes/Level"}})";

// The cases follow the chain from the settings to the start scene, from there to the level asset
// and on to the level's scene, each breaking one link. The broken level scene has to be reported
// although the start scene is sound. Places in the message count from 0: in a list of
// "levels/Level" and null the hole is levelDatas[1].
INSTANTIATE_TEST_SUITE_P(
    Content, LanethrowBrokenContentTest,
    ::testing::Values(
        BrokenContentCase{"NoProjectSettings", {}, "broken content: ProjectSettings.json"},
        BrokenContentCase{"SettingsNotJson", {{"ProjectSettings.json", "{ \"$type\": "}}, "ProjectSettings.json"},
        BrokenContentCase{"NoStartSceneFile",
                          {{"ProjectSettings.json", kSettings}},
                          "broken content: ProjectSettings.json: $.startScene: refers to 'scenes/Start', but there is "
                          "no file scenes/Start.json"},
        BrokenContentCase{"UnknownComponent",
                          {{"ProjectSettings.json", kSettings},
                           {"scenes/Start.json", R"({"scene": [{"name": "A", "components": [{"$type": "Nope"}]}]})"}},
                          "broken content: scenes/Start.json"},
        BrokenContentCase{"LevelSceneThatCannotBeBuilt",
                          {{"ProjectSettings.json", kSettings},
                           {"scenes/Start.json", StartSceneListing(R"("levels/Level")")},
                           {"levels/Level.json", kLevel},
                           {"scenes/Level.json", R"({"scene": [{"components": [{"$type": "Nope"}]}]})"}},
                          "broken content: scenes/Level.json: $.scene[0].components[0].$type: unknown type 'Nope'"},
        BrokenContentCase{"HoleInTheLevelList",
                          {{"ProjectSettings.json", kSettings},
                           {"scenes/Start.json", StartSceneListing(R"("levels/Level", null)")},
                           {"levels/Level.json", kLevel},
                           {"scenes/Level.json", R"({"scene": []})"}},
                          "broken content: scenes/Start.json: $.scene[0].components[0].levelDatas[1]: needs the "
                          "content path of a 'LevelData'; none is given"}),
    [](const ::testing::TestParamInfo<BrokenContentCase>& param) { return param.param.name; });

TEST_F(LanethrowAppTest, ValidateFindsTheShippedContentValid) {
  // Gives no --content, so this covers the default content folder too.
  const auto result = app.Run({"--validate"});

  EXPECT_EQ(result.exitCode, 0) << result.out;
  EXPECT_EQ(result.out, "Every content file is valid.\n");
}

TEST_F(LanethrowAppTest, ValidateRefusesAnEmptyContentFolder) {
  std::filesystem::create_directories(app.Folder() / "empty");

  const auto result = app.Run({"--validate", "--content", (app.Folder() / "empty").string()});

  EXPECT_EQ(result.exitCode, 1);
  // The finding goes to standard output with the path of the file first, unlike the "lanethrow: "
  // lines that ExpectFailure looks for.
  EXPECT_EQ(result.out, "ProjectSettings.json: $: there is no such file\n");
}

// One file of the shipped content replaced, and the one line --validate prints for it.
struct ValidateCase {
  std::string name;
  std::string file;
  std::string text;
  // Without its line break, which the test adds.
  std::string line;
  friend void PrintTo(const ValidateCase& value, std::ostream* out) { *out << value.name; }
};

class LanethrowValidateTest : public LanethrowAppTest, public ::testing::WithParamInterface<ValidateCase> {};

TEST_P(LanethrowValidateTest, NamesTheFileAndThePathOfTheFaultAndExitsWithOne) {
  const std::filesystem::path content = app.Folder() / "content";
  std::filesystem::copy(LANETHROW_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
  // Replaces the file as a whole, or adds it if the shipped content has none of that name.
  app_test::WriteFile(content / GetParam().file, GetParam().text);

  const auto result = app.Run({"--validate", "--content", content.string()});

  EXPECT_EQ(result.exitCode, 1);
  // Compares the complete output, so the fault must give exactly one line, and a second finding
  // caused by the first would fail the test.
  EXPECT_EQ(result.out, GetParam().line + "\n");
}

// In the nested case the text before the brackets is 33 characters long, and the object itself is
// level 1. The bracket in column 34 therefore opens level 2, and the one in column 97 opens level
// 65, the first beyond the limit of 64. The hundred thousand brackets make sure that the reader
// stops there and does not follow them down. In the clip case the key at time 2 is keys[1], as
// places count from 0, and lies after the length of 1.
INSTANTIATE_TEST_SUITE_P(
    Content, LanethrowValidateTest,
    ::testing::Values(
        ValidateCase{"NestedAHundredThousandDeep", "levels/Deep.json",
                     R"({"$type": "LevelData", "reward": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                     "levels/Deep.json: $: values are nested deeper than 64 levels (line 1, column 97)"},
        ValidateCase{"LevelOfNoScene", "levels/Level002.json", R"({"$type": "LevelData"})",
                     "levels/Level002.json: $.gameScene.scenePath: needs the content path of a scene; none is given"},
        ValidateCase{"WindowOfNoTemplate", "windows/Win.json",
                     R"({"$type": "Quillworks::UserInterfaceManager::WindowData", "id": "Win"})",
                     "windows/Win.json: $.windowPrefab: needs the content path of a template; none is given"},
        ValidateCase{"PoolOfAHundredMillion", "pool/PlayerStone.json",
                     R"({"$type": "ProjectilePoolData", "initCount": 100000000, "prefab": "templates/PlayerStone"})",
                     "pool/PlayerStone.json: $.initCount: 100000000 is out of range 0 to 10000"},
        ValidateCase{"ClipWithAKeyPastItsEnd", "animations/EnemyAttack.json",
                     R"({"$type": "host::AnimationClip", "length": 1, "curves": [{"path": "Alive/ArmLeft",
                         "property": "localEulerAngles", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                                  {"time": 2, "value": [90, 0, 0]}]}]})",
                     "animations/EnemyAttack.json: $.curves[0].keys[1].time: the key at 2 lies past the clip's length 1"},
        ValidateCase{"ControllerLeadingToNoState", "animations/Player.json",
                     R"({"$type": "host::AnimatorController", "defaultState": "Idle",
                         "states": [{"name": "Idle", "clip": "animations/PlayerIdle"}],
                         "transitions": [{"fromAnyState": true, "trigger": "Death", "to": "Dead"}]})",
                     "animations/Player.json: $.transitions[0].to: 'Dead' names no state of the controller"}),
    [](const ::testing::TestParamInfo<ValidateCase>& param) { return param.param.name; });

struct ContentFolderCase {
  std::string name;
  bool isFile;  // else there is nothing there
  // Follows the folder's path directly, so each text starts with a space.
  std::string error;
  friend void PrintTo(const ContentFolderCase& value, std::ostream* out) { *out << value.name; }
};

class LanethrowContentFolderTest : public LanethrowAppTest, public ::testing::WithParamInterface<ContentFolderCase> {};

TEST_P(LanethrowContentFolderTest, AContentPathThatIsNoFolderSaysWhatItIs) {
  const std::filesystem::path content = app.Folder() / "content";
  // For the other case nothing is created, so the path stays free. What the file holds does not
  // matter, as it is refused for being a file.
  if (GetParam().isFile) app_test::WriteFile(content, "{}");

  const auto result =
      app.Run({"--headless", "--frames", "1", "--content", content.string(), "--data-dir", DataDir().string()});

  ExpectFailure(result, 1, "the content folder " + content.string() + GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Paths, LanethrowContentFolderTest,
                         ::testing::Values(ContentFolderCase{"Missing", false, " does not exist"},
                                           ContentFolderCase{"AFile", true, " is a file, not a folder"}),
                         [](const ::testing::TestParamInfo<ContentFolderCase>& param) { return param.param.name; });

struct BrokenRecordingCase {
  std::string name;
  std::string text;
  std::string error;
  friend void PrintTo(const BrokenRecordingCase& value, std::ostream* out) { *out << value.name; }
};

class LanethrowBrokenRecordingTest : public LanethrowAppTest,
                                     public ::testing::WithParamInterface<BrokenRecordingCase> {};

TEST_P(LanethrowBrokenRecordingTest, SaysWhichLineOnOneLineAndExitsWithOne) {
  const std::filesystem::path recording = app.Folder() / "broken.rec";
  app_test::WriteFile(recording, GetParam().text);

  // The recording ends the run, so no --frames is needed; a fault in it must stop the program
  // before it counts as played.
  const auto result = RunHeadless({"--replay", recording.string()});

  ExpectFailure(result, 1, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, LanethrowBrokenRecordingTest,
    ::testing::Values(
        BrokenRecordingCase{"Empty", "", "broken at line 1: the file is empty"},
        BrokenRecordingCase{"NoHeader", "2 down -1 1 1\n", "broken at line 1: expected 'lanethrow-input'"},
        BrokenRecordingCase{"BadScreen", "lanethrow-input seed 1 screen 0x5\n", "expected a screen size"},
        BrokenRecordingCase{"UnknownKind", "lanethrow-input seed 1 screen 9x9\n3 tap -1 1 1\n",
                            "broken at line 2: expected down, move, up or end, found 'tap'"},
        BrokenRecordingCase{"FramesGoBack", "lanethrow-input seed 1 screen 9x9\n3 down -1 1 1\n2 up -1 1 1\n",
                            "broken at line 3: frame numbers must start at 1 and never go back"},
        BrokenRecordingCase{"EndlessPosition", "lanethrow-input seed 1 screen 9x9\n3 down -1 inf 1\n",
                            "broken at line 2: a position must be finite"},
        BrokenRecordingCase{"ShortLine", "lanethrow-input seed 1 screen 9x9\n3 down -1 1\n",
                            "broken at line 2: the line ends too early"},
        BrokenRecordingCase{"AfterTheEnd", "lanethrow-input seed 1 screen 9x9\n3 end\n4 down -1 1 1\n",
                            "broken at line 3: nothing may follow the end line"}),
    [](const ::testing::TestParamInfo<BrokenRecordingCase>& param) { return param.param.name; });

TEST_F(LanethrowAppTest, AMissingRecordingIsAnError) {
  const auto result = RunHeadless({"--replay", (app.Folder() / "none.rec").string()});

  ExpectFailure(result, 1, "cannot read the recording");
}

}  // namespace
