/*
 * Checks the validator on whole content folders: which faults it reports, how often and in which
 * order, and when it runs the rules registered for the project as a whole. Errors are turned into
 * text first, so one comparison covers file, path and message. The fixture at the end registers a
 * rule that fails on each run and counts its runs, which shows whether the validator reached that
 * stage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContentTestSupport.h"
#include "host/content/TypeRegistry.h"
#include "host/content/Validator.h"

namespace {

using ::testing::ElementsAre;

// Keeps the order of the errors, since the tests compare it.
std::vector<std::string> Lines(const std::vector<host::content::ContentError>& errors) {
  std::vector<std::string> lines;
  for (const auto& error : errors) lines.push_back(error.ToString());
  return lines;
}

TEST(ValidatorTest, ReportsEveryFaultOfEveryFileOnceInFileOrder) {
  test::ContentEngine fixture;
  fixture.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start"})");
  fixture.AddFile("scenes/Start", R"({"scene": []})");
  fixture.AddFile("items/Bomb", R"({"$type": "test::Item", "title": "Bomb"})");
  // Both scenes below refer to this faulty asset, but its fault must appear once and under its own
  // file.
  fixture.AddFile("levels/Bad", R"({"$type": "test::LevelInfo", "reward": {"coins": -1}})");
  fixture.AddFile("scenes/A", R"({"scene": [{"components": [{"$type": "test::Mover", "level": "levels/Bad"}]}]})");
  fixture.AddFile("scenes/B", R"({"scene": [{"components": [{"$type": "test::Mover", "level": "levels/Bad",
                                   "lives": "many"}]}]})");
  fixture.AddFile("templates/Odd", R"({"template": {"name": "Odd"}, "extra": 1})");
  // Not a content file, so it must neither be parsed nor reported.
  fixture.files->Set("notes/readme.txt", "not content");

  const auto errors = host::content::ValidateContent(fixture.engine);

  EXPECT_THAT(Lines(errors),
              ElementsAre("levels/Bad.json: $.reward.coins: -1 is below the minimum 0",
                          "scenes/B.json: $.scene[0].components[0].lives: expected an integer, found a text",
                          "templates/Odd.json: $.extra: unknown key 'extra' of a content file"));
}

TEST(ValidatorTest, ValidContentHasNoErrors) {
  test::ContentEngine fixture;
  fixture.UseTestDataFolder();

  EXPECT_THAT(host::content::ValidateContent(fixture.engine), ::testing::IsEmpty());
}

}  // namespace

namespace {

// A rule that one file cannot be checked for runs once the files and the start are sound.
class ProjectRuleTest : public ::testing::Test {
 protected:
  ProjectRuleTest() {
    fixture.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start"})");
    // The rule reports a fault whatever the project holds, so a missing line means that it did not
    // run.
    fixture.engine.Service<host::content::TypeRegistry>().AddProjectCheck(
        [this](host::content::AssetDatabase&, const host::content::TypeRegistry::CheckedScenes&,
               std::vector<host::content::ContentError>& errors) {
          ++runs;
          errors.push_back({"items/Bomb.json", "$.title", "no shop sells it"});
        });
  }

  test::ContentEngine fixture;
  int runs = 0;
};

TEST_F(ProjectRuleTest, RunsAfterTheFilesAndAddsItsFaults) {
  fixture.AddFile("scenes/Start", R"({"scene": []})");

  // The project has no items/Bomb file: a rule's error is passed on as given.
  EXPECT_THAT(Lines(host::content::ValidateContent(fixture.engine)),
              ElementsAre("items/Bomb.json: $.title: no shop sells it"));
  EXPECT_EQ(runs, 1);
}

// The start scene holds a text where an integer is needed. That single fault is reported and the
// rule is held back, so its own fault does not add a second.
TEST_F(ProjectRuleTest, WaitsForAProjectThatStarts) {
  fixture.AddFile("scenes/Start", R"({"scene": [{"components": [{"$type": "test::Mover", "lives": "many"}]}]})");

  EXPECT_EQ(host::content::ValidateContent(fixture.engine).size(), 1u);
  EXPECT_EQ(runs, 0);
}

}  // namespace
