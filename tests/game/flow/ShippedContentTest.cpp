#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/GameTypes.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/ProjectSettings.h"
#include "host/content/ProjectStart.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeRegistry.h"
#include "host/content/Validator.h"
#include "host/di/ProjectContext.h"
#include "support/ShippedLevelList.h"
#include "support/TestEngine.h"

namespace {

// The repository's content/ folder, as the game reads it.
class ShippedContentTest : public ::testing::Test {
 protected:
  ShippedContentTest() { RegisterGameTypes(fixture.engine.Service<host::content::TypeRegistry>()); }

  test::TestEngine fixture;
};

TEST_F(ShippedContentTest, EveryFileIsValid) {
  std::vector<std::string> lines;
  for (const auto& error : host::content::ValidateContent(fixture.engine)) lines.push_back(error.ToString());

  EXPECT_THAT(lines, ::testing::IsEmpty());
}

// The shop tutorial points into the shop window through its screen logic: a window without one
// of its parts is refused before the game starts, not found missing in the middle of a tutorial.
TEST_F(ShippedContentTest, AShopWindowWithoutItsSelectionIsBrokenContent) {
  auto files = host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_CONTENT_DIR));
  nlohmann::json window = nlohmann::json::parse(*files->Read("templates/ShopWindow.json"));
  for (auto& component : window["template"]["components"]) {
    if (component["$type"] == "ShopScreenLogic") component.erase("shopDataSelection");
  }
  files->Set("templates/ShopWindow.json", window.dump());
  fixture.engine.Service<host::content::AssetDatabase>().SetSource(std::move(files));

  std::vector<std::string> lines;
  for (const auto& error : host::content::ValidateContent(fixture.engine)) lines.push_back(error.ToString());

  EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("shopDataSelection")));
}

// A six-lane level with five ticks on its gauge leaves its farthest lane unmarked.
TEST(ShippedGaugeTest, EveryLevelsPowerGaugeHasATickForEachLane) {
  for (const auto& entry : std::filesystem::directory_iterator(LANETHROW_CONTENT_DIR "/scenes")) {
    const std::string scene = "scenes/" + entry.path().stem().string();
    if (!scene.starts_with("scenes/Level")) continue;
    std::size_t ticks = 0;
    const nlohmann::json file = test::ReadShippedContent(scene);
    for (const auto& object : file["scene"]) {
      test::VisitComponents(object, [&ticks](const nlohmann::json& component) {
        if (component.value("$type", "") == "PowerGaugeTicks") ticks = component["ticks"].size();
      });
    }
    EXPECT_GE(ticks, static_cast<std::size_t>(test::LanesCountOf(scene))) << scene;
  }
}

// The start scene's screens stop time through the project's time controller, so it is started as
// the app starts it: the project's objects first.
TEST_F(ShippedContentTest, StartSceneOfTheProjectSettingsLoads) {
  host::Engine& engine = fixture.engine;
  host::content::StartProject(engine);
  engine.Tick();

  ASSERT_NE(engine.Scenes().ActiveScene(), nullptr);
  const auto& settings =
      engine.Service<host::content::AssetDatabase>().Load<host::ProjectSettings>(host::ProjectSettings::kPath);
  EXPECT_EQ(engine.Scenes().ActiveScene()->Path(), settings.StartScene());
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 0);
}

}  // namespace

namespace {

// The campaign a player goes through: two dozen levels, the widest of five lanes or more.
TEST(ShippedCampaignTest, HasTwentyFourLevelsOneOfThemOfFiveLanesOrMore) {
  const std::vector<test::ShippedLevel>& levels = test::ShippedLevels();
  EXPECT_EQ(levels.size(), 24u);
  EXPECT_TRUE(
      std::any_of(levels.begin(), levels.end(), [](const test::ShippedLevel& level) { return level.lanes >= 5; }));
}

}  // namespace
