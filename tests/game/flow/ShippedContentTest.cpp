#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameTypes.h"
#include "host/content/AssetDatabase.h"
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
