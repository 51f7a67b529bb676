/*
 * Checks the save store from the outside: files are put into a temporary data folder, the store is
 * called, and the record, the files, the log and the events are compared with what is expected.
 * The first request for the record loads it, or creates and writes a fresh one, and later requests
 * return the same object, so a test must prepare files and settings before that call. The first
 * group of tests runs on default settings with a scrambled save; the second supplies its own
 * settings asset or build flags to vary key, folder and names. Damaged saves and failing writes
 * are covered as well as the normal path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "SaveTestSupport.h"
#include "game/persistence/StrongboxEntity.h"
#include "game/persistence/Utf16Text.h"
#include "host/core/Errors.h"
#include "host/platform/BuildFlags.h"
#include "support/GameEngine.h"

namespace {

using Tallowick::Strongbox::SaveData;
using Tallowick::Strongbox::StrongboxEntity;

// Compared character by character with the unscrambled file, so member order, spacing and default
// values all count. Adding a member to the record or changing a default means changing this text
// too.
constexpr const char* kFreshRecord =
    R"({"resources":{"_keyValues":[],"_keys":[],"_values":[]},"lastLevel":0,"LevelData":{"LevelIndex":0},)"
    R"("Tutorial":{"completed":[]},"Settings":{"isVibrationAllowed":true,"isSoundOn":true,"soundVolumePercent":100,)"
    R"("isMusicOn":true}})";

// Gives each test its own engine and data folder. The helpers scramble and unscramble with the key
// in force, so the tests can speak of plain JSON while the files on disc are scrambled.
class StrongboxTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return fixture.dataFolder.Path() / "Prog"; }
  std::filesystem::path SavePath() const { return Folder() / "SData.json"; }
  std::string SaveText() const { return test::ReadSaveText(SavePath()); }
  void WriteSaveText(const std::string& text) const { test::WriteSaveText(SavePath(), text); }

  test::GameEngine fixture;  // no built-in settings: the defaults, scrambling a release save
};

// Nothing is changed or saved by hand here, so the file can only come from the first request
// itself.
TEST_F(StrongboxTest, FirstRequestCreatesAndWritesTheFreshRecord) {
  const SaveData& save = StrongboxEntity::Save();
  EXPECT_EQ(save.LevelData.LevelIndex, 0);
  EXPECT_TRUE(save.Settings.isVibrationAllowed);
  EXPECT_EQ(SaveText(), kFreshRecord);
  EXPECT_EQ(&StrongboxEntity::Save(), &save) << "the record is loaded once";
}

// The text is read after a plain SetResourceValue, with no call to SaveChanged, so the change
// itself must write. Gold is set again after Gems yet keeps the first place: an update changes the
// amount and leaves the order alone.
TEST_F(StrongboxTest, EachResourceChangeWritesTheWholeFile) {
  SaveData& save = StrongboxEntity::Save();
  save.SetResourceValue("Gold", 10);
  EXPECT_THAT(SaveText(), ::testing::HasSubstr(R"("_keys":["Gold"],"_values":[10])"));
  save.SetResourceValue("Gems", 2);
  save.SetResourceValue("Gold", 7);
  EXPECT_THAT(SaveText(),
              ::testing::HasSubstr(R"({"_keyValues":["Gold","Gems"],"_keys":["Gold","Gems"],"_values":[7,2]})"));
}

// The input has no _keyValues, LevelData or Settings, which is no damage: those members keep their
// defaults. An amount of 0 is still an entry, so Wood is found. The unknown member is not carried
// along and is gone after the next write.
TEST_F(StrongboxTest, ReadsWhatIsThereKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
  WriteSaveText(R"({"resources":{"_keys":["Gold","Gems","Wood"],"_values":[5,3,0]},"lastLevel":42,)"
                R"("future":{"x":1},"Tutorial":{"completed":["battle"]}})");
  const SaveData& save = StrongboxEntity::Save();
  EXPECT_EQ(*save.resources.TryGetValue("Gold"), 5);
  EXPECT_EQ(*save.resources.TryGetValue("Wood"), 0);
  EXPECT_EQ(save.lastLevel, 42);
  EXPECT_EQ(save.LevelData.LevelIndex, 0);
  EXPECT_THAT(save.Tutorial.completed, ::testing::ElementsAre("battle"));
  EXPECT_TRUE(save.Settings.isVibrationAllowed);
  StrongboxEntity::SaveChanged();
  EXPECT_THAT(SaveText(), ::testing::HasSubstr(R"("lastLevel":42)"));
  EXPECT_THAT(SaveText(), ::testing::Not(::testing::HasSubstr("future")));
}

// The limits of a signed 32-bit int belong to the valid range, so a range check that is off by one
// would turn these good saves into damaged ones.
TEST_F(StrongboxTest, TheLargestNumbersAMemberCanHoldAreReadAsTheyAre) {
  WriteSaveText(R"({"resources":{"_keys":["Gold"],"_values":[-2147483648]},"lastLevel":2147483647,)"
                R"("LevelData":{"LevelIndex":2147483647}})");
  const SaveData& save = StrongboxEntity::Save();
  EXPECT_EQ(*save.resources.TryGetValue("Gold"), std::numeric_limits<int>::min());
  EXPECT_EQ(save.lastLevel, std::numeric_limits<int>::max());
  EXPECT_EQ(save.LevelData.LevelIndex, std::numeric_limits<int>::max());
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 0);
}

// One member of the wrong type condemns the record as a whole. The old file moves aside before the
// fresh record takes its name, so its content can still be read there, scrambled as it was.
TEST_F(StrongboxTest, UnreadableSaveIsLoggedKeptAsideAndReplacedByAFreshRecord) {
  WriteSaveText(R"({"lastLevel":"not a number"})");
  EXPECT_EQ(StrongboxEntity::Save().lastLevel, 0);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Decryption of json save failed"));
  EXPECT_EQ(SaveText(), kFreshRecord);
  EXPECT_EQ(test::ReadSaveText(Folder() / "SData.json.unreadable"), R"({"lastLevel":"not a number"})");
}

// The name becomes the test's suffix, the text is the plain save to load, and the problem is the
// exact wording expected between the brackets of the warning. PrintTo lets GoogleTest print the
// name in place of the struct's raw bytes.
struct DamagedCase {
  const char* name;
  const char* text;
  const char* problem;
  friend void PrintTo(const DamagedCase& value, std::ostream* out) { *out << value.name; }
};

class DamagedSaveTest : public StrongboxTest, public ::testing::WithParamInterface<DamagedCase> {};

// Values no game writes would otherwise be played, or lose amounts without a word.
TEST_P(DamagedSaveTest, IsLoggedWithItsProblemKeptAsideAndReplacedByAFreshRecord) {
  WriteSaveText(GetParam().text);

  // This first request does the work: it reads the save, finds the damage, moves the file aside
  // and writes the fresh record. The checks below look at what it left behind.
  const SaveData& save = StrongboxEntity::Save();

  EXPECT_EQ(save.LevelData.LevelIndex, 0);
  EXPECT_EQ(save.lastLevel, 0);
  EXPECT_EQ(save.resources.Count(), 0u);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Decryption of json save failed"));
  const std::filesystem::path aside = Folder() / "SData.json.unreadable";
  // Two entries are expected: the general error above and this warning, which tells where the old
  // save went. The wording is matched with full paths, so a change to the message has to be made
  // here too.
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Warning, "The save " + SavePath().string() + " is damaged (" +
                                                                GetParam().problem + "); it was kept as " +
                                                                aside.string() + " and a new save starts."));
  EXPECT_EQ(test::ReadSaveText(aside), GetParam().text);
  EXPECT_EQ(SaveText(), kFreshRecord);
}

// The big numbers are chosen for how they would wrap: 18446744073709551615 is 2^64 - 1 and would
// become -1 in an int, and 18446744073709551516 is 2^64 - 100 and would become -100. A missing
// _values counts as a list of another length than one name. 7e777 lies beyond the largest double,
// about 1.8e308, so parsing itself fails and it is reported like text that is cut off.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedSaveTest,
    ::testing::Values(DamagedCase{"NegativeLevelIndex", R"({"LevelData":{"LevelIndex":-100}})",
                                  "LevelData.LevelIndex: value out of range"},
                      DamagedCase{"NumberAboveTheSignedRange", R"({"lastLevel":18446744073709551615})",
                                  "lastLevel: number out of range"},
                      DamagedCase{"AmountAboveTheSignedRange",
                                  R"({"resources":{"_keys":["Gold"],"_values":[18446744073709551516]}})",
                                  "resources: number out of range"},
                      DamagedCase{"FewerAmountsThanNames", R"({"resources":{"_keys":["Gold","Gems"],"_values":[5]}})",
                                  "resources: _keys and _values are arrays of different lengths"},
                      DamagedCase{"MoreAmountsThanNames", R"({"resources":{"_keys":["Gold"],"_values":[5,3]}})",
                                  "resources: _keys and _values are arrays of different lengths"},
                      DamagedCase{"NamesWithoutAmounts", R"({"resources":{"_keys":["Gold"]}})",
                                  "resources: _keys and _values are arrays of different lengths"},
                      DamagedCase{"ANameTwice", R"({"resources":{"_keys":["Gold","Gold"],"_values":[5,7]}})",
                                  "resources: _keys holds a name twice"},
                      DamagedCase{"NoJson", R"({"lastLevel":)", "no JSON text"},
                      DamagedCase{"NumberBeyondADouble", R"({"lastLevel":7e777})", "no JSON text"}),
    [](const ::testing::TestParamInfo<DamagedCase>& damaged) { return std::string(damaged.param.name); });

TEST_F(StrongboxTest, ASaveThatIsAFolderIsReportedOnceLeftAloneAndTheGamePlaysOnInMemory) {
  // Writing a file below the save's own path turns that path into a folder, which can be neither
  // read as a save nor replaced by one.
  test::WriteFile(SavePath() / "kept.txt", "x");

  SaveData& save = StrongboxEntity::Save();
  save.SetResourceValue("Gold", 1);
  save.SetResourceValue("Gold", 2);

  EXPECT_EQ(*save.resources.TryGetValue("Gold"), 2);
  // The load and the two changes after it share a single report, so a save that cannot be used
  // does not fill the log with every change.
  ASSERT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
  const std::string problem = "cannot read the save " + SavePath().string() + " (it is a folder)";
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error,
                                   "Saving failed: " + problem +
                                       "; the game goes on with a new save kept only in memory, and leaves that "
                                       "file as it is."));
  EXPECT_EQ(test::ReadFile(SavePath() / "kept.txt"), "x");
  // Moving aside is for damaged saves only. Something that could not be read may hold anything, so
  // it stays under its own name.
  EXPECT_FALSE(std::filesystem::exists(Folder() / "SData.json.unreadable"));
  EXPECT_EQ(StrongboxEntity::SaveProblem(), problem);
}

TEST_F(StrongboxTest, AFailedWriteIsReportedOnceKeepsTheLastSaveAndClearsWhenAWriteGoesThrough) {
  SaveData& save = StrongboxEntity::Save();
  // Puts a good save with Gold 1 on disc, which the failed write below must leave whole.
  save.SetResourceValue("Gold", 1);
  EXPECT_EQ(StrongboxEntity::SaveProblem(), std::nullopt);
  // The next write goes to a full disc.
  std::filesystem::create_symlink("/dev/full", Folder() / "SData.json.tmp");

  // On Linux /dev/full can be opened, but writing to it fails for lack of space. Since the store
  // writes its temporary file first, the failure strikes there and the real save is not touched.
  save.SetResourceValue("Gold", 2);

  ASSERT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
  const std::string problem = "cannot write the save " + SavePath().string() +
                              " (No space left on device: " + (Folder() / "SData.json.tmp").string() + ")";
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Saving failed: " + problem +
                                                              "; the game goes on, but keeps its progress only in "
                                                              "memory until a save goes through."));
  EXPECT_EQ(StrongboxEntity::SaveProblem(), problem);
  EXPECT_THAT(SaveText(), ::testing::HasSubstr(R"("_values":[1])")) << "the last save is whole";
  EXPECT_EQ(*save.resources.TryGetValue("Gold"), 2) << "the game goes on";

  // This write uses the same temporary name and succeeds, so the link to the full device must be
  // out of the way by now. Success clears the problem and is logged once as information.
  save.SetResourceValue("Gold", 3);
  EXPECT_EQ(StrongboxEntity::SaveProblem(), std::nullopt);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Info, "The save " + SavePath().string() + " is written again."));
  EXPECT_THAT(SaveText(), ::testing::HasSubstr(R"("_values":[3])"));
}

TEST_F(StrongboxTest, AFolderThatCannotBeMadeFailsEveryWriteWithOneReport) {
  // A plain file takes the name of the save folder, so the folder cannot be created and no path
  // below it can be written.
  test::WriteFile(Folder(), "a file where the save folder should be");

  SaveData& save = StrongboxEntity::Save();
  save.SetResourceValue("Gold", 1);
  StrongboxEntity::SaveChanged();

  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
  // Only the start of the message is compared, because the reason in the brackets comes from the
  // platform. The value_or turns a missing problem into an empty text, which fails the match.
  EXPECT_THAT(StrongboxEntity::SaveProblem().value_or(""),
              ::testing::StartsWith("cannot write the save " + SavePath().string() + " ("));
  EXPECT_EQ(test::ReadFile(Folder()), "a file where the save folder should be");
}

// Sets up the two things a normal load would clean up, a damaged save and a leftover temporary
// file, and expects both to be still there afterwards, with nothing moved aside and nothing
// logged.
TEST_F(StrongboxTest, ReadingTheSaveFileChangesNothing) {
  WriteSaveText(R"({"lastLevel":"not a number"})");
  test::WriteFile(Folder() / "SData.json.tmp", "left by a write");

  const auto read = StrongboxEntity::ReadSaveFile();

  EXPECT_EQ(read.content, Tallowick::Strongbox::SaveFileContent::Damaged);
  EXPECT_EQ(read.problem, "lastLevel: expected a whole number");
  EXPECT_EQ(test::ReadSaveText(SavePath()), R"({"lastLevel":"not a number"})");
  EXPECT_TRUE(std::filesystem::exists(Folder() / "SData.json.tmp"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "SData.json.unreadable"));
  EXPECT_EQ(fixture.log.Entries().size(), 0u);
  WriteSaveText(R"({"lastLevel":4})");
  // The save is replaced between two reads and the new content is seen, so ReadSaveFile goes to
  // the disc again and does not hand out an earlier result.
  EXPECT_EQ(StrongboxEntity::ReadSaveFile().record->lastLevel, 4);
  EXPECT_EQ(StrongboxEntity::Save().lastLevel, 4) << "reading left the shared record to be loaded";
}

// The real save is complete, so its value counts and the half-written text beside it is never
// taken for a newer state. Loading also removes the leftover.
TEST_F(StrongboxTest, LeftoverTemporaryFileOfAnInterruptedWriteIsIgnoredAndRemoved) {
  WriteSaveText(R"({"lastLevel":3})");
  test::WriteFile(Folder() / "SData.json.tmp", R"({"lastLev)");
  EXPECT_EQ(StrongboxEntity::Save().lastLevel, 3);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "SData.json.tmp"));
}

// Asking for a profile that has no file creates one holding an empty object. Saving works only on
// a profile loaded before, so the unloaded "B" throws instead of writing an empty file.
TEST_F(StrongboxTest, ProfilesLiveInPrefixedFilesAndMustBeLoadedBeforeSaving) {
  EXPECT_NE(StrongboxEntity::GetProfile("A"), nullptr);
  EXPECT_EQ(test::ReadSaveText(Folder() / "Profile_A.json"), "{}");
  StrongboxEntity::SaveProfile("A");
  EXPECT_THROW(StrongboxEntity::SaveProfile("B"), host::ArgumentException);
}

TEST_F(StrongboxTest, AProfileStaysWhereItIsWhileAListenerLoadsMoreProfiles) {
  // The listener runs while the first GetProfile is still under way and loads 64 more profiles,
  // enough to make a growing container move its elements. The early return ends the recursion,
  // because those nested loads report their names here too.
  StrongboxEntity::OnLoadedProfile().Add(&fixture, [](const std::string& name) {
    if (name != "A") return;
    for (int i = 0; i < 64; ++i) StrongboxEntity::GetProfile("Other" + std::to_string(i));
  });

  auto* first = StrongboxEntity::GetProfile("A");

  // The pointer handed out for "A" must still be the stored profile after the others were added,
  // since callers hold on to it.
  EXPECT_EQ(first, StrongboxEntity::GetProfile("A"));
  EXPECT_EQ(StrongboxEntity::GetProfile("Other63"), StrongboxEntity::GetProfile("Other63"));
}

TEST_F(StrongboxTest, NamesThatWouldLeaveTheSaveFolderAreRefused) {
  // Covers the empty name, parent steps, separators and an absolute path. The backslash is refused
  // as well, although it is no separator on every platform.
  for (const std::string name : {"", "..", "../escape", "a/b", "/etc/passwd", "a\\b"}) {
    try {
      StrongboxEntity::GetProfile(name);
      // A non-fatal failure lets the loop go on, so one run shows every name that was wrongly
      // accepted.
      ADD_FAILURE() << "accepted '" << name << "'";
    } catch (const host::ArgumentException& error) {
      EXPECT_EQ(error.ParamName(), "name");
    }
    EXPECT_THROW(StrongboxEntity::SaveTexture(host::Texture2D(1, 1), name), host::ArgumentException);
    EXPECT_THROW(StrongboxEntity::LoadTexture(name), host::ArgumentException);
  }
  // From the save folder, "../escape" would end up directly in the data folder, which is why the
  // check looks there.
  EXPECT_FALSE(std::filesystem::exists(fixture.dataFolder.Path() / "escape.json"));
}

TEST_F(StrongboxTest, PicturesAreStoredAsPngNextToTheSaves) {
  host::Texture2D picture(3, 2);
  // One byte differs from the blank picture, so a load that returned an empty picture of the right
  // size would not pass the comparison below.
  picture.rgba[4] = 200;
  StrongboxEntity::SaveTexture(picture, "portrait");
  // A PNG file starts with a byte that is no letter, followed by the letters PNG, hence the offset
  // of 1.
  EXPECT_EQ(test::ReadFile(Folder() / "portrait.png").substr(1, 3), "PNG");
  const auto loaded = StrongboxEntity::LoadTexture("portrait");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 3);
  EXPECT_EQ(loaded->rgba, picture.rgba);
  // A picture that does not exist gives an empty result and no exception, unlike a name that is
  // refused.
  EXPECT_FALSE(StrongboxEntity::LoadTexture("missing"));
}

// A reset follows the deletion, so the save and the loaded profile exist again afterwards as empty
// files, while the foreign file is gone. Files in subfolders are left alone.
TEST_F(StrongboxTest, DeleteAllRemovesOnlyFilesDirectlyInTheFolderAndResetsTheStore) {
  StrongboxEntity::Save().SetResourceValue("Gold", 9);
  StrongboxEntity::GetProfile("A");
  test::WriteFile(Folder() / "stranger.txt", "x");
  test::WriteFile(Folder() / "sub" / "kept.txt", "x");
  int deleted = 0;
  int before = 0;
  StrongboxEntity::OnSavesDeleted().Add(&deleted, [&] { ++deleted; });
  StrongboxEntity::OnBeforeSavingSave().Add(&before, [&] { ++before; });

  StrongboxEntity::DeleteAllSaves();
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(before, 1) << "the reset saves the save with its events";
  EXPECT_FALSE(std::filesystem::exists(Folder() / "stranger.txt"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "sub" / "kept.txt"));
  EXPECT_EQ(test::ReadFile(SavePath()), "") << "a file holding no record";
  EXPECT_EQ(test::ReadFile(Folder() / "Profile_A.json"), "");
  EXPECT_EQ(StrongboxEntity::GetProfile("A"), nullptr) << "the cached profile stays none";

  // An empty file counts as no save yet and not as a damaged one: the next request starts a fresh
  // record, writes it, and logs no error.
  EXPECT_EQ(StrongboxEntity::Save().resources.Count(), 0u);
  EXPECT_EQ(SaveText(), kFreshRecord);
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 0);
}

// With no save on disc, Save() also writes the fresh record, yet only the two load events come
// from it. The saving pair belongs to the explicit SaveChanged.
TEST_F(StrongboxTest, EventsComeInOrderAroundLoadAndSave) {
  std::vector<std::string> journal;
  StrongboxEntity::OnBeforeLoadSave().Add(&journal, [&] { journal.push_back("before load"); });
  StrongboxEntity::OnLoadedSave().Add(&journal, [&] { journal.push_back("loaded"); });
  StrongboxEntity::OnBeforeSavingSave().Add(&journal, [&] { journal.push_back("before save"); });
  StrongboxEntity::OnSavedSave().Add(&journal, [&] { journal.push_back("saved"); });
  StrongboxEntity::Save();
  StrongboxEntity::SaveChanged();
  EXPECT_THAT(journal, ::testing::ElementsAre("before load", "loaded", "before save", "saved"));
}

}  // namespace

namespace {

using Tallowick::Strongbox::StrongboxSettings;
using test::Unscrambled;

// Starts without a settings asset, like the fixture above, and lets a test add one. Settings and
// build flags have to be in place before the first call to the store.
class StrongboxSettingsTest : public ::testing::Test {
 protected:
  // The fields are pasted in after the type and a comma, so they must hold at least one member for
  // the text to be valid JSON.
  void UseSettings(const std::string& fields) {
    fixture.AddFile("builtin/StrongboxSettings",
                    R"({"$type": "Tallowick::Strongbox::StrongboxSettings", )" + fields + "}");
  }
  std::filesystem::path SavePath() const { return fixture.dataFolder.Path() / "Prog" / "SData.json"; }
  host::BuildFlags& Flags() { return fixture.engine.Service<host::BuildFlags>(); }

  test::GameEngine fixture;
};

TEST_F(StrongboxSettingsTest, TheShippedSettingsScrambleAReleaseSaveWithTheirKey) {
  // Swaps the test's own content for the real content folder, so the settings the game ships with
  // are the ones read.
  fixture.Assets().SetSource(std::make_unique<host::content::FolderSource>(LANETHROW_CONTENT_DIR));
  Flags().SetDevelopmentBuild(false);
  StrongboxEntity::Save();
  EXPECT_EQ(StrongboxEntity::GetEncryptionKeyWithCurrentSettings(), -731);
  const std::string bytes = test::ReadFile(SavePath());
  // A member name that can be found in the raw bytes would mean the file was written as plain
  // text.
  EXPECT_EQ(bytes.find("resources"), std::string::npos);
  EXPECT_EQ(Unscrambled(bytes, -731), kFreshRecord);
}

TEST_F(StrongboxSettingsTest, WithoutTheSettingsAssetAReleaseSaveIsScrambledWithTheShippedKey) {
  // The key is read straight from the shipped asset and compared with the one built into the code.
  // If one is changed without the other, saves written with the asset could not be read without
  // it.
  const nlohmann::json shipped =
      nlohmann::json::parse(test::ReadFile(LANETHROW_CONTENT_DIR "/builtin/StrongboxSettings.json"));
  const int shippedKey = shipped.at("_encryptionKey").get<int>();
  Flags().SetDevelopmentBuild(false);

  StrongboxEntity::Save();

  EXPECT_EQ(StrongboxSettings::DefaultSettings().EncryptionKey(), shippedKey);
  EXPECT_EQ(StrongboxEntity::GetEncryptionKeyWithCurrentSettings(), shippedKey);
  EXPECT_TRUE(shippedKey < -99 && shippedKey > -1000) << "a negative key of three digits";
  EXPECT_EQ(Unscrambled(test::ReadFile(SavePath()), shippedKey), kFreshRecord);
}

// The settings are the fields for UseSettings, and an expected key of 0 stands for a save kept as
// plain text.
struct KeyCase {
  const char* name;
  const char* settings;
  bool developmentBuild;
  int expectedKey;
};

class StrongboxKeyTest : public StrongboxSettingsTest, public ::testing::WithParamInterface<KeyCase> {};

// Checks the key the store reports and then the file it writes, so the two cannot drift apart.
TEST_P(StrongboxKeyTest, TheKeyInForceFollowsTheBuildAndTheSettings) {
  UseSettings(GetParam().settings);
  Flags().SetDevelopmentBuild(GetParam().developmentBuild);
  EXPECT_EQ(StrongboxEntity::GetEncryptionKeyWithCurrentSettings(), GetParam().expectedKey);
  StrongboxEntity::Save();
  EXPECT_EQ(Unscrambled(test::ReadFile(SavePath()), GetParam().expectedKey), kFreshRecord);
}

// The cases that leave out a switch fix its default: a release build scrambles unless told not to,
// and a development build writes plain text unless told to scramble. A key of 0 means plain text
// even with scrambling switched on.
INSTANTIATE_TEST_SUITE_P(
    Keys, StrongboxKeyTest,
    ::testing::Values(
        KeyCase{"ZeroKeyNeverScrambles", R"("_encryptionKey": 0, "_encryptInRelease": true)", false, 0},
        KeyCase{"ReleaseScrambles", R"("_encryptionKey": 123)", false, 123},
        KeyCase{"DevelopmentBuildKeepsPlainText", R"("_encryptionKey": 123)", true, 0},
        KeyCase{"DevelopmentBuildMayScramble", R"("_encryptionKey": 123, "_encryptInDevBuilds": true)", true, 123},
        KeyCase{"ReleaseMayKeepPlainText", R"("_encryptionKey": 123, "_encryptInRelease": false)", false, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& keyCase) { return std::string(keyCase.param.name); });

// There is no fallback to plain text: with a key in force the file is unscrambled first, and what
// comes out is no JSON. The file aside is compared as raw bytes, because it was never scrambled.
TEST_F(StrongboxSettingsTest, APlainSaveReadWithScramblingOnIsLoggedKeptAsideAndStartedOver) {
  test::WriteFile(SavePath(), R"({"lastLevel":5})");
  UseSettings(R"("_encryptionKey": -731)");
  Flags().SetDevelopmentBuild(false);
  EXPECT_EQ(StrongboxEntity::Save().lastLevel, 0);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Decryption of json save failed"));
  EXPECT_EQ(test::ReadFile(SavePath().string() + ".unreadable"), R"({"lastLevel":5})");
  EXPECT_EQ(Unscrambled(test::ReadFile(SavePath()), -731), kFreshRecord);
}

// The names in the settings carry no extension; the store adds .json to the save and, after the
// prefix, to the profile.
TEST_F(StrongboxSettingsTest, TheFoldersAndNamesComeFromTheSettings) {
  UseSettings(
      R"("_saveName": "Game", "_savesRelativeDirectory": "Saves", "_profilePrefix": "P-", "_encryptionKey": 0)");
  StrongboxEntity::Save();
  StrongboxEntity::GetProfile("A");
  EXPECT_TRUE(std::filesystem::exists(fixture.dataFolder.Path() / "Saves" / "Game.json"));
  EXPECT_TRUE(std::filesystem::exists(fixture.dataFolder.Path() / "Saves" / "P-A.json"));
}

}  // namespace

namespace {

TEST_F(StrongboxSettingsTest, InsideTheEditorAnOverrideAssetStandsInForTheSaveFile) {
  fixture.AddFile("saves/Override", R"({"$type": "Tallowick::Strongbox::ScriptableSaveData"})");
  UseSettings(R"("_saveOverride": "saves/Override", "_encryptionKey": 0)");
  Flags().SetEditor(true);
  StrongboxEntity::Save().SetResourceValue("Gold", 4);
  // The amount was set through the store and is read here through the asset, so both must share
  // one record and not two copies.
  const auto& asset = fixture.Load<Tallowick::Strongbox::ScriptableSaveData>("saves/Override");
  EXPECT_EQ(*asset.SaveObject()->resources.TryGetValue("Gold"), 4) << "the store works on the asset's record";
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  Flags().SetEditor(false);
}

}  // namespace
