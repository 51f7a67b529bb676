/*
 * Runs the content validator over small projects held in memory and compares the full list of
 * lines it reports, in order, with the expected one. The parameterized test lays the files of one
 * case over a sound project built by its fixture, so a reported line can be traced to that case.
 * The other tests build their project from nothing and follow the way from ProjectSettings through
 * the start scene to the assets and scenes named there, using CheckProject, StartProject and a
 * registered project check. In each test the files have to be in place before the check is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ContentTestSupport.h"
#include "host/content/Blueprint.h"
#include "host/content/ProjectStart.h"
#include "host/content/TypeRegistry.h"
#include "host/content/Validator.h"
#include "support/ContentErrorLines.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Files = std::vector<std::pair<std::string, std::string>>;

// Joins the three parts in the form of a reported line, such as "levels/Stage.json: $.items: needs
// at least one element; none is given". The comparison is on the whole text, so a changed
// separator here fails each case that expects an error.
std::string Fault(const std::string& file, const std::string& path, const std::string& message) {
  return file + ": " + path + ": " + message;
}

// A stage with these fields after its type.
std::string StageWith(const std::string& fields) { return R"({"$type": "test::Stage")" + fields + "}"; }

// These fragments start with a comma because StageWith puts them straight after the "$type" entry.
// They can be joined in either order, and a case leaves one out to test its absence.
const std::string kGoodGate = R"(, "gate": {"scene": "scenes/Start"})";
const std::string kGoodItems = R"(, "items": ["items/Bomb"])";
// Reported lines name the file with its extension, while AddFile and references inside the content
// use the path without it.
const std::string kStageFile = "levels/Stage.json";

// Files with faults among the sound files of a project, and every error the validator reports.
struct RequirementCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must differ from the other cases.
  const char* name;
  // Added after the fixture's own files. A path the fixture has used already, as ProjectSettings
  // in the settings cases, takes the text given here.
  Files files;
  // In the order of the report, and empty for a case that must pass.
  std::vector<std::string> errors;
  // GoogleTest finds this function by argument lookup and prints the name where it would otherwise
  // dump the bytes of the struct.
  friend void PrintTo(const RequirementCase& c, std::ostream* out) { *out << c.name; }
};

// GoogleTest builds a new fixture for each case, so files laid over the base project by one case
// do not reach the next.
class ContentRequirementTest : public ::testing::TestWithParam<RequirementCase> {
 protected:
  // Builds a project that has no faults by itself: settings that name a start scene, that scene,
  // an item for stages to list, and a template.
  ContentRequirementTest() {
    fixture.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start"})");
    fixture.AddFile("scenes/Start", R"({"scene": []})");
    fixture.AddFile("items/Bomb", R"({"$type": "test::Item", "title": "Bomb"})");
    // The anchor's required target is given here, so a placement may leave it out. The ids matter:
    // overrides in the cases address this component as "anchor".
    fixture.AddFile("templates/Anchored", R"({"template": {"$id": "root", "components": [
      {"$type": "test::Anchor", "$id": "anchor", "target": {"$ref": "root"}}]}})");
  }

  test::ContentEngine fixture;
};

// A case with an empty error list passes only if the validator reports nothing, so the same body
// serves sound and faulty content.
TEST_P(ContentRequirementTest, ReportsEachValueTheGameCannotDoWithout) {
  for (const auto& [path, text] : GetParam().files) fixture.AddFile(path, text);

  // The match covers the number of lines and their order, so an extra report that follows from the
  // first fault fails the case too.
  EXPECT_THAT(test::ContentErrorLines(host::content::ValidateContent(fixture.engine)),
              ElementsAreArray(GetParam().errors));
}

// A path left out and an empty path give this same message, so the cases for both share it.
const std::string kNoScene = "needs the content path of a scene; none is given";
const std::string kNoReference = R"(needs a reference {"$ref": "id"}; none is given)";
const std::string kNoElement = "needs at least one element; none is given";

// The path of a line tells where the fault was found: with the gate left out it is $.gate.scene,
// the required field inside the record, and not $.gate. A list left out and an empty list give the
// same line, while a null is named by its index, so a null after one good item is $.items[1]. The
// maximum is inclusive: 1000 waves pass and 1001 fail. Overrides may omit a required reference, as
// the template supplies it, but may not set it to null.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentRequirementTest,
    ::testing::Values(
        RequirementCase{"EverythingGiven",
                        {{"levels/Stage",
                          StageWith(kGoodGate + kGoodItems + R"(, "backdrop": "templates/Anchored", "waves": 1000)")}},
                        {}},
        RequirementCase{"RequiredRecordLeftOut",
                        {{"levels/Stage", StageWith(kGoodItems)}},
                        {Fault(kStageFile, "$.gate.scene", kNoScene)}},
        RequirementCase{"EmptyScenePath",
                        {{"levels/Stage", StageWith(R"(, "gate": {"scene": ""})" + kGoodItems)}},
                        {Fault(kStageFile, "$.gate.scene", kNoScene)}},
        RequirementCase{"SceneOfNoFile",
                        {{"levels/Stage", StageWith(R"(, "gate": {"scene": "scenes/Nowhere"})" + kGoodItems)}},
                        {Fault(kStageFile, "$.gate.scene",
                               "refers to 'scenes/Nowhere', but there is no file scenes/Nowhere.json")}},
        RequirementCase{"SceneOutsideTheSceneFolder",
                        {{"levels/Other", R"({"scene": []})"},
                         {"levels/Stage", StageWith(R"(, "gate": {"scene": "levels/Other"})" + kGoodItems)}},
                        {Fault(kStageFile, "$.gate.scene",
                               "the scene 'levels/Other' is not in the folder scenes, so the game cannot load it")}},
        RequirementCase{"ScenePathOfAnAsset",
                        {{"levels/Stage", StageWith(R"(, "gate": {"scene": "scenes/Prop"})" + kGoodItems)},
                         {"scenes/Prop", R"({"$type": "test::Item"})"}},
                        {Fault(kStageFile, "$.gate.scene", "'scenes/Prop' is not a scene")}},
        RequirementCase{"TemplatePathOfAnAsset",
                        {{"levels/Stage", StageWith(kGoodGate + kGoodItems + R"(, "backdrop": "items/Bomb")")}},
                        {Fault(kStageFile, "$.backdrop", "'items/Bomb' is a 'test::Item', not a template")}},
        RequirementCase{"NullInARequiredList",
                        {{"levels/Stage", StageWith(kGoodGate + R"(, "items": ["items/Bomb", null])")}},
                        {Fault(kStageFile, "$.items[1]", "needs the content path of a 'test::Item'; none is given")}},
        RequirementCase{"EmptyList",
                        {{"levels/Stage", StageWith(kGoodGate + R"(, "items": [])")}},
                        {Fault(kStageFile, "$.items", kNoElement)}},
        RequirementCase{
            "ListLeftOut", {{"levels/Stage", StageWith(kGoodGate)}}, {Fault(kStageFile, "$.items", kNoElement)}},
        RequirementCase{"CountAboveItsMaximum",
                        {{"levels/Stage", StageWith(kGoodGate + kGoodItems + R"(, "waves": 1001)")}},
                        {Fault(kStageFile, "$.waves", "1001 is above the maximum 1000")}},
        RequirementCase{"RequiredReferenceNull",
                        {{"scenes/A", R"({"scene": [{"components": [{"$type": "test::Anchor", "target": null}]}]})"}},
                        {Fault("scenes/A.json", "$.scene[0].components[0].target", kNoReference)}},
        RequirementCase{"RequiredReferenceLeftOut",
                        {{"scenes/A", R"({"scene": [{"components": [{"$type": "test::Anchor", "weight": 1}]}]})"}},
                        {Fault("scenes/A.json", "$.scene[0].components[0].target", kNoReference)}},
        RequirementCase{"OverridesMayLeaveItOut",
                        {{"scenes/A", R"({"scene": [{"template": "templates/Anchored",
                                           "overrides": {"anchor": {"weight": 2}}}]})"}},
                        {}},
        RequirementCase{"OverridesMayNotClearIt",
                        {{"scenes/A", R"({"scene": [{"template": "templates/Anchored",
                                           "overrides": {"anchor": {"target": null}}}]})"}},
                        {Fault("scenes/A.json", "$.scene[0].overrides.anchor.target", kNoReference)}},
        RequirementCase{"SettingsLeaveTheStartSceneOut",
                        {{"ProjectSettings", R"({"$type": "host::ProjectSettings"})"}},
                        {Fault("ProjectSettings.json", "$.startScene", kNoScene)}},
        RequirementCase{"SettingsNameNoProjectTemplate",
                        {{"ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start",
                                                  "projectContext": "templates/Nope"})"}},
                        {Fault("ProjectSettings.json", "$.projectContext",
                               "refers to 'templates/Nope', but there is no file templates/Nope.json")}},
        RequirementCase{"SettingsIgnoreALayerOfNoName",
                        {{"ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start",
                          "physicsLayers": [{"layer": 8, "name": "Ball", "ignores": ["Ball", "Ghost"]}]})"}},
                        {Fault("ProjectSettings.json", "$.physicsLayers[0].ignores[1]",
                               "layer 'Ball' ignores 'Ghost', which names no layer")}},
        RequirementCase{"SettingsOfAnotherType",
                        {{"ProjectSettings", R"({"$type": "test::Item"})"}},
                        {Fault("ProjectSettings.json", "$",
                               "'ProjectSettings' is a 'test::Item', not a 'host::ProjectSettings'")}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// With no files at all the missing settings are the one fault reported, at the root path "$".
TEST(ProjectCheckTest, AnEmptyContentFolderIsNoProject) {
  test::ContentEngine fixture;

  EXPECT_THAT(test::ContentErrorLines(host::content::ValidateContent(fixture.engine)),
              ElementsAre("ProjectSettings.json: $: there is no such file"));
}

// The start scene leads to levels/One and levels/Two, and the gates of both lead to scenes/Level.
// Its fault is reached by two ways but must be reported once.
TEST(ProjectCheckTest, FollowsTheScenePathsTheStartSceneLeadsToAndChecksEachSceneOnce) {
  test::ContentEngine fixture;
  fixture.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start"})");
  fixture.AddFile("scenes/Start", R"({"scene": [
    {"$id": "a", "components": [{"$type": "test::Anchor", "target": {"$ref": "a"}, "stage": "levels/One"}]},
    {"$id": "b", "components": [{"$type": "test::Anchor", "target": {"$ref": "b"}, "stage": "levels/Two"}]}]})");
  fixture.AddFile("items/Bomb", R"({"$type": "test::Item"})");
  for (const char* stage : {"levels/One", "levels/Two"}) {
    fixture.AddFile(stage, StageWith(R"(, "gate": {"scene": "scenes/Level"})" + kGoodItems));
  }
  // The faulty scene is named only by the stages, never by the start scene itself, so the fault
  // shows up only if paths inside assets are followed.
  fixture.AddFile("scenes/Level", R"({"scene": [{"components": [{"$type": "test::Nope"}]}]})");
  const std::string fault = "scenes/Level.json: $.scene[0].components[0].$type: unknown type 'test::Nope'";

  EXPECT_THAT(test::ContentErrorLines(host::content::CheckProject(fixture.Assets())), ElementsAre(fault));
  try {
    host::content::StartProject(fixture.engine);
    // ADD_FAILURE lets the test go on, so the scene count below is still checked when no exception
    // comes.
    ADD_FAILURE() << "the project started";
  } catch (const host::content::ContentException& error) {
    EXPECT_THAT(test::ContentErrorLines(error.Errors()), ElementsAre(fault));
  }
  // The check comes before the loading: a refused start leaves no scene behind, not even the sound
  // start scene.
  EXPECT_EQ(fixture.engine.Scenes().SceneCount(), 0u);
}

// The rules of the whole project read the scenes the start checked instead of checking each again:
// they are handed every scene the start leads to, checked, and only those.
TEST(ProjectCheckTest, HandsItsRulesTheScenesTheStartLeadsTo) {
  test::ContentEngine fixture;
  fixture.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start"})");
  fixture.AddFile("scenes/Start", R"({"scene": [
    {"$id": "a", "components": [{"$type": "test::Anchor", "target": {"$ref": "a"}, "stage": "levels/One"}]}]})");
  fixture.AddFile("items/Bomb", R"({"$type": "test::Item"})");
  fixture.AddFile("levels/One", StageWith(R"(, "gate": {"scene": "scenes/Level"})" + kGoodItems));
  fixture.AddFile("scenes/Level", R"({"scene": [{"name": "Gate"}]})");
  // A sound scene that nothing refers to. It must be missing from the scenes handed over.
  fixture.AddFile("scenes/Apart", R"({"scene": []})");
  std::vector<std::string> handed;
  // The check writes into the list by reference and runs inside the CheckProject call below, while
  // the list is alive.
  fixture.engine.Service<host::content::TypeRegistry>().AddProjectCheck(
      [&handed](host::content::AssetDatabase&, const host::content::TypeRegistry::CheckedScenes& scenes,
                std::vector<host::content::ContentError>&) {
        // The key is the file name with its extension, and the scene carries the same name in its
        // own field.
        for (const auto& [file, scene] : scenes) {
          handed.push_back(file);
          EXPECT_EQ(scene->file, file);
          EXPECT_TRUE(scene->document != nullptr) << file;
        }
      });

  EXPECT_THAT(host::content::CheckProject(fixture.Assets()), ElementsAre());
  // The start scene is reached first but listed last, so the expected order is that of the file
  // names and not that of the visits.
  EXPECT_THAT(handed, ElementsAre("scenes/Level.json", "scenes/Start.json"));
}

}  // namespace
