/*
 * Loads project settings from JSON and applies them to an engine, then reads the result back from
 * the physics settings. Loading alone does not touch the physics; ApplyTo does, and it either
 * takes over the layers or throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/content/ProjectSettings.h"
#include "host/physics/PhysicsWorld.h"
#include "support/MemoryContentEngine.h"

namespace {

class ProjectSettingsTest : public ::testing::Test {
 protected:
  // The argument is the JSON text of the layer list and is inserted as it is, so it must be a
  // complete array.
  const host::ProjectSettings& Settings(const std::string& layers) {
    fixture.AddFile("scenes/Start", R"({"scene": []})");
    fixture.AddFile("ProjectSettings",
                    R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start", "physicsLayers": )" + layers +
                        "}");
    return fixture.Load<host::ProjectSettings>(host::ProjectSettings::kPath);
  }
  host::physics::PhysicsSettings& Physics() { return fixture.engine.Service<host::physics::PhysicsWorld>().Settings(); }

  test::MemoryContentEngine fixture;
};

TEST_F(ProjectSettingsTest, NamesTheLayersAndSwitchesOffTheirIgnoredPairsBothWays) {
  Settings(R"([{"layer": 8, "name": "Ball", "ignores": ["Ball", "Hero"]}, {"layer": 11, "name": "Hero"}])")
      .ApplyTo(fixture.engine);

  EXPECT_EQ(Physics().NameToLayer("Ball"), 8);
  EXPECT_EQ(Physics().NameToLayer("Hero"), 11);
  EXPECT_FALSE(Physics().LayersCollide(8, 8));
  // Only Ball lists Hero, yet the pair is asked from Hero's side.
  EXPECT_FALSE(Physics().LayersCollide(11, 8));
  EXPECT_TRUE(Physics().LayersCollide(11, 11));
  EXPECT_TRUE(Physics().LayersCollide(8, 0));
}

TEST_F(ProjectSettingsTest, AnIgnoredNameOfNoLayerIsAnErrorNamingItAndChangesNothing) {
  const auto& settings = Settings(R"([{"layer": 8, "name": "Ball", "ignores": ["Ball", "Ghost"]}])");

  try {
    settings.ApplyTo(fixture.engine);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("'Ghost'"), std::string::npos) << error.what();
  }
  // Ball itself is a valid layer, but the unknown name must keep it from being applied as well: -1
  // means no layer has that name.
  EXPECT_EQ(Physics().NameToLayer("Ball"), -1);
  EXPECT_TRUE(Physics().LayersCollide(8, 8));
}

}  // namespace
