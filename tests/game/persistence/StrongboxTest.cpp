#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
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

constexpr const char* kFreshRecord =
    R"({"resources":{"_keyValues":[],"_keys":[],"_values":[]},"lastLevel":0,"LevelData":{"LevelIndex":0},)"
    R"("Tutorial":{"completed":[]},"Settings":{"isVibrationAllowed":true}})";

class StrongboxTest : public ::testing::Test {
 protected:
  std::filesystem::path Folder() const { return fixture.dataFolder.Path() / "Prog"; }
  std::filesystem::path SavePath() const { return Folder() / "SData.json"; }

  test::GameEngine fixture;  // no built-in settings: the defaults, which do not scramble
};

TEST_F(StrongboxTest, FirstRequestCreatesAndWritesTheFreshRecord) {
  const SaveData& save = StrongboxEntity::Save();
  EXPECT_EQ(save.LevelData.LevelIndex, 0);
  EXPECT_TRUE(save.Settings.isVibrationAllowed);
  EXPECT_EQ(test::ReadFile(SavePath()), kFreshRecord);
  EXPECT_EQ(&StrongboxEntity::Save(), &save) << "the record is loaded once";
}

TEST_F(StrongboxTest, EachResourceChangeWritesTheWholeFile) {
  SaveData& save = StrongboxEntity::Save();
  save.SetResourceValue("Gold", 10);
  EXPECT_THAT(test::ReadFile(SavePath()), ::testing::HasSubstr(R"("_keys":["Gold"],"_values":[10])"));
  save.SetResourceValue("Gems", 2);
  save.SetResourceValue("Gold", 7);
  EXPECT_THAT(test::ReadFile(SavePath()),
              ::testing::HasSubstr(R"({"_keyValues":["Gold","Gems"],"_keys":["Gold","Gems"],"_values":[7,2]})"));
}

TEST_F(StrongboxTest, ReadsWhatIsThereKeepsDefaultsForMissingMembersAndIgnoresUnknownOnes) {
  test::WriteFile(SavePath(), R"({"resources":{"_keys":["Gold","Gems","Wood"],"_values":[5,3]},"lastLevel":42,)"
                              R"("future":{"x":1},"Tutorial":{"completed":["battle"]}})");
  const SaveData& save = StrongboxEntity::Save();
  EXPECT_EQ(*save.resources.TryGetValue("Gold"), 5);
  EXPECT_EQ(*save.resources.TryGetValue("Wood"), 0) << "a name without an amount gets 0";
  EXPECT_EQ(save.lastLevel, 42);
  EXPECT_EQ(save.LevelData.LevelIndex, 0);
  EXPECT_THAT(save.Tutorial.completed, ::testing::ElementsAre("battle"));
  EXPECT_TRUE(save.Settings.isVibrationAllowed);
  StrongboxEntity::SaveChanged();
  EXPECT_THAT(test::ReadFile(SavePath()), ::testing::HasSubstr(R"("lastLevel":42)"));
  EXPECT_THAT(test::ReadFile(SavePath()), ::testing::Not(::testing::HasSubstr("future")));
}

TEST_F(StrongboxTest, UnreadableSaveIsLoggedKeptAsideAndReplacedByAFreshRecord) {
  test::WriteFile(SavePath(), R"({"lastLevel":"not a number"})");
  EXPECT_EQ(StrongboxEntity::Save().lastLevel, 0);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Decryption of json save failed"));
  EXPECT_EQ(test::ReadFile(SavePath()), kFreshRecord);
  EXPECT_EQ(test::ReadFile(Folder() / "SData.json.unreadable"), R"({"lastLevel":"not a number"})");
}

TEST_F(StrongboxTest, LeftoverTemporaryFileOfAnInterruptedWriteIsIgnoredAndRemoved) {
  test::WriteFile(SavePath(), R"({"lastLevel":3})");
  test::WriteFile(Folder() / "SData.json.tmp", R"({"lastLev)");
  EXPECT_EQ(StrongboxEntity::Save().lastLevel, 3);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "SData.json.tmp"));
}

TEST_F(StrongboxTest, ProfilesLiveInPrefixedFilesAndMustBeLoadedBeforeSaving) {
  EXPECT_NE(StrongboxEntity::GetProfile("A"), nullptr);
  EXPECT_EQ(test::ReadFile(Folder() / "Profile_A.json"), "{}");
  StrongboxEntity::SaveProfile("A");
  EXPECT_THROW(StrongboxEntity::SaveProfile("B"), host::ArgumentException);
}

TEST_F(StrongboxTest, NamesThatWouldLeaveTheSaveFolderAreRefused) {
  for (const std::string name : {"", "..", "../escape", "a/b", "/etc/passwd", "a\\b"}) {
    try {
      StrongboxEntity::GetProfile(name);
      ADD_FAILURE() << "accepted '" << name << "'";
    } catch (const host::ArgumentException& error) {
      EXPECT_EQ(error.ParamName(), "name");
    }
    EXPECT_THROW(StrongboxEntity::SaveTexture(host::Texture2D(1, 1), name), host::ArgumentException);
    EXPECT_THROW(StrongboxEntity::LoadTexture(name), host::ArgumentException);
  }
  EXPECT_FALSE(std::filesystem::exists(fixture.dataFolder.Path() / "escape.json"));
}

TEST_F(StrongboxTest, PicturesAreStoredAsPngNextToTheSaves) {
  host::Texture2D picture(3, 2);
  picture.rgba[4] = 200;
  StrongboxEntity::SaveTexture(picture, "portrait");
  EXPECT_EQ(test::ReadFile(Folder() / "portrait.png").substr(1, 3), "PNG");
  const auto loaded = StrongboxEntity::LoadTexture("portrait");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 3);
  EXPECT_EQ(loaded->rgba, picture.rgba);
  EXPECT_FALSE(StrongboxEntity::LoadTexture("missing"));
}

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

  EXPECT_EQ(StrongboxEntity::Save().resources.Count(), 0u);
  EXPECT_EQ(test::ReadFile(SavePath()), kFreshRecord);
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 0);
}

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

std::string Unscrambled(const std::string& bytes, int key) {
  using namespace Tallowick::Strongbox;
  return EncodeUtf8Units(JsonSaver::EncryptOrDecrypt(DecodeUtf8Units(bytes), key));
}

class StrongboxSettingsTest : public ::testing::Test {
 protected:
  void UseSettings(const std::string& fields) {
    fixture.AddFile("builtin/StrongboxSettings",
                    R"({"$type": "Tallowick::Strongbox::StrongboxSettings", )" + fields + "}");
  }
  std::filesystem::path SavePath() const { return fixture.dataFolder.Path() / "Prog" / "SData.json"; }
  host::BuildFlags& Flags() { return fixture.engine.Service<host::BuildFlags>(); }

  test::GameEngine fixture;
};

TEST_F(StrongboxSettingsTest, TheShippedSettingsScrambleAReleaseSaveWithTheirKey) {
  fixture.Assets().SetSource(std::make_unique<host::content::FolderSource>(LANETHROW_CONTENT_DIR));
  Flags().SetDevelopmentBuild(false);
  StrongboxEntity::Save();
  EXPECT_EQ(StrongboxEntity::GetEncryptionKeyWithCurrentSettings(), -731);
  const std::string bytes = test::ReadFile(SavePath());
  EXPECT_EQ(bytes.find("resources"), std::string::npos);
  EXPECT_EQ(Unscrambled(bytes, -731), kFreshRecord);
}

struct KeyCase {
  const char* name;
  const char* settings;
  bool developmentBuild;
  int expectedKey;
};

class StrongboxKeyTest : public StrongboxSettingsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(StrongboxKeyTest, TheKeyInForceFollowsTheBuildAndTheSettings) {
  UseSettings(GetParam().settings);
  Flags().SetDevelopmentBuild(GetParam().developmentBuild);
  EXPECT_EQ(StrongboxEntity::GetEncryptionKeyWithCurrentSettings(), GetParam().expectedKey);
  StrongboxEntity::Save();
  EXPECT_EQ(Unscrambled(test::ReadFile(SavePath()), GetParam().expectedKey), kFreshRecord);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StrongboxKeyTest,
    ::testing::Values(
        KeyCase{"ZeroKeyNeverScrambles", R"("_encryptionKey": 0, "_encryptInRelease": true)", false, 0},
        KeyCase{"ReleaseScrambles", R"("_encryptionKey": 123)", false, 123},
        KeyCase{"DevelopmentBuildKeepsPlainText", R"("_encryptionKey": 123)", true, 0},
        KeyCase{"DevelopmentBuildMayScramble", R"("_encryptionKey": 123, "_encryptInDevBuilds": true)", true, 123},
        KeyCase{"ReleaseMayKeepPlainText", R"("_encryptionKey": 123, "_encryptInRelease": false)", false, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& keyCase) { return std::string(keyCase.param.name); });

TEST_F(StrongboxSettingsTest, APlainSaveReadWithScramblingOnIsLoggedKeptAsideAndStartedOver) {
  test::WriteFile(SavePath(), R"({"lastLevel":5})");
  UseSettings(R"("_encryptionKey": -731)");
  Flags().SetDevelopmentBuild(false);
  EXPECT_EQ(StrongboxEntity::Save().lastLevel, 0);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Decryption of json save failed"));
  EXPECT_EQ(test::ReadFile(SavePath().string() + ".unreadable"), R"({"lastLevel":5})");
  EXPECT_EQ(Unscrambled(test::ReadFile(SavePath()), -731), kFreshRecord);
}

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
  const auto& asset = fixture.Load<Tallowick::Strongbox::ScriptableSaveData>("saves/Override");
  EXPECT_EQ(*asset.SaveObject()->resources.TryGetValue("Gold"), 4) << "the store works on the asset's record";
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  Flags().SetEditor(false);
}

}  // namespace
