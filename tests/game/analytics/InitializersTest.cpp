/*
 * Checks how the analytics, attribution and social services come up from a scene, first with the
 * shipped game and then with small content files written in memory. The fixture stores a key
 * storage and a template with three initializers that point to it, instantiates that template and
 * runs one tick, which is enough for creation and first activation. The results are read from the
 * log, from the children made under the initializers' object and from the clients' state. Types
 * and files have to be registered before the template that names them is loaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "game/GameTypes.h"
#include "host/content/Template.h"
#include "host/platform/AnalyticsClient.h"
#include "host/platform/AttributionClient.h"
#include "host/platform/PersistentData.h"
#include "host/scene/Scene.h"
#include "support/MemoryContentEngine.h"
#include "support/ShippedGame.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr std::string_view kPrefix = "<color=#2AEC3A>Analytics Init:</color> ";

// Keeps the lines that begin with the prefix, at whatever level they were logged, and cuts the
// prefix off so that the expectations hold only the message.
std::vector<std::string> StartUpLines(const host::LogCapture& log) {
  std::vector<std::string> lines;
  for (const host::LogEntry& entry : log.Entries()) {
    if (entry.text.starts_with(kPrefix)) lines.push_back(entry.text.substr(kPrefix.size()));
  }
  return lines;
}

TEST(AnalyticsStartUpTest, TheStartSceneStartsTheServicesInTheOrderOfCreationThenFirstActivation) {
  test::ShippedGame game;
  // Both service objects are created before either initialisation call. The social SDK is then
  // initialised ahead of analytics, although the analytics object was created first.
  EXPECT_THAT(StartUpLines(game.log), ElementsAre("Creating the analytics service's object.",
                                                  "Creating the attribution service's object.",
                                                  "Calling the social SDK's initialisation.",
                                                  "Calling the analytics service's initialisation."));
  EXPECT_TRUE(game.engine.Service<host::AnalyticsClient>().IsInitialized());
  EXPECT_TRUE(game.engine.Service<host::SocialClient>().IsInitialized());
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

// Key storages with and without their templates, on a scene of the three initializers.
class InitializersTest : public ::testing::Test {
 protected:
  InitializersTest() {
    // The templates below name game types in their "$type" fields, so the types are registered
    // before anything is loaded.
    RegisterGameTypes(game.Types());
    game.AddFile("templates/AnalyticsService", R"({"template": {"name": "Analytics Service"}})");
    game.AddFile("templates/AttributionService", R"({"template": {"name": "Attribution Service",
      "components": [{"$type": "AnalyticsInitializer::AttributionService"}]}})");
  }

  // The storage text is the part a test varies; the three initializers share it through the same
  // _keyStorage path. Call this before Children, which follows the initializers pointer set here.
  void Start(const std::string& storage) {
    game.AddFile("analytics/Keys", storage);
    game.AddFile("templates/Initializers", R"({"template": {"name": "Initializers", "components": [
      {"$type": "AnalyticsInitializer::AnalyticsServiceInit", "_keyStorage": "analytics/Keys"},
      {"$type": "AnalyticsInitializer::AttributionServiceInit", "_keyStorage": "analytics/Keys"},
      {"$type": "AnalyticsInitializer::SocialSdkInit", "_keyStorage": "analytics/Keys"}]}})");
    initializers = &host::Instantiate(game.Load<host::Template>("templates/Initializers"), scene);
    game.engine.Tick();
  }

  std::vector<std::string> Children() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < initializers->Transform().ChildCount(); ++i) {
      names.push_back(initializers->Transform().GetChild(i).GameObject().Name());
    }
    return names;
  }

  test::MemoryContentEngine game;
  // Bound to a scene owned by the engine inside game, so game has to stay declared above it:
  // members are initialised in declaration order.
  host::Scene& scene = game.engine.Scenes().CreateScene("scenes/Start");
  host::GameObject* initializers = nullptr;
};

TEST_F(InitializersTest, EachServiceObjectIsMadeUnderItsInitializerAndTheAttributionRecordsTheFirstLaunchOnce) {
  Start(R"({"$type": "AnalyticsInitializer::AnalyticsKeyStorage",
    "AnalyticsServiceTemplate": "templates/AnalyticsService", "AttributionServiceTemplate": "templates/AttributionService"})");
  // The clones are named after the template files, AnalyticsService and AttributionService, not
  // after the spaced names inside the JSON, with "(Clone)" added.
  EXPECT_THAT(Children(), ElementsAre("AnalyticsService(Clone)", "AttributionService(Clone)"));
  const auto file = game.engine.Service<host::AttributionClient>().FirstLaunchFile();
  const std::string first = app_test::ReadFile(file);
  EXPECT_THAT(first, HasSubstr(R"("firstLaunch":")"));
  EXPECT_THAT(first, HasSubstr(R"("build":")"));

  // The first launch was already recorded during Start. This second record carries another time,
  // and the file must still match the copy read before it, character for character.
  game.engine.Service<host::AttributionClient>().RecordLaunch("2030-01-01T00:00:00Z");
  EXPECT_EQ(app_test::ReadFile(file), first) << "a later launch leaves the first one's record";
}

TEST_F(InitializersTest, AMissingTemplateIsAnErrorOfItsInitializerOnlyAndTheOthersStillStart) {
  // Only AnalyticsServiceTemplate is left out. One error is expected, naming the storage and the
  // absent entry, and the attribution object becomes the only child.
  Start(R"({"$type": "AnalyticsInitializer::AnalyticsKeyStorage", "AttributionServiceTemplate": "templates/AttributionService"})");
  std::vector<std::string> errors;
  for (const host::LogEntry& entry : game.log.Entries()) {
    if (entry.level == host::LogLevel::Error) errors.push_back(entry.text);
  }
  EXPECT_THAT(errors, ElementsAre(HasSubstr("the key storage analytics/Keys has no AnalyticsServiceTemplate")));
  EXPECT_THAT(Children(), ElementsAre("AttributionService(Clone)"));
  EXPECT_TRUE(game.engine.Service<host::AnalyticsClient>().IsInitialized()) << "its first activation still runs";
  EXPECT_TRUE(game.engine.Service<host::SocialClient>().IsInitialized());
}

}  // namespace
