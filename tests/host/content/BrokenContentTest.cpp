/*
 * Loads deliberately broken scenes and checks that each load is refused as a whole: one log entry
 * lists every error with its file and JSON path, and no scene, object or asset remains. Each table
 * case gives the content files and the errors expected from them; SetUp adds the files to a fresh
 * content engine next to two valid ones, and one test body runs all cases. A separate test nests
 * objects so deeply that loading must stop at the depth limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ContentTestSupport.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A scene "scenes/Broken" (and whatever it uses) with faults, and every error its load reports.
struct BrokenCase {
  const char* name;
  // Path without .json, then the text; SetUp adds them in this order.
  Files files;
  // Compared as one joined text, so both the wording and the order count.
  std::vector<std::string> errors;
  friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
};

// A scene of one object with one component of these fields.
std::string SceneWithMover(const std::string& fields) {
  // Fields are given as they stand in JSON, without braces: "speed": 150 makes the component
  // {"$type": "test::Mover", "speed": 150}. Empty fields leave out the comma too, which would
  // otherwise trail and make the JSON invalid.
  return R"({"scene": [{"name": "A", "components": [{"$type": "test::Mover")" + (fields.empty() ? "" : ", " + fields) +
         "}]}]}";
}

std::string Error(const std::string& file, const std::string& path, const std::string& message) {
  // For example, scenes/Broken.json: $.scene[0].components[0].speed: 150 is out of range 0 to 100.
  return file + ": " + path + ": " + message;
}

// Errors name the file with its extension, whereas AddFile and LoadScene take the path without it.
const std::string kScene = "scenes/Broken.json";
// The place of the one component that SceneWithMover makes; cases append a field, as in kField +
// ".speed".
const std::string kField = "$.scene[0].components[0]";

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {
 protected:
  void SetUp() override {
    // Two valid files that cases can refer to, so that the fault lies in the reference and not in
    // its target: the item is used where a level is expected, and the template offers the id
    // 'mover' for overrides.
    fixture.AddFile("items/Bomb", R"({"$type": "test::Item", "title": "Bomb"})");
    fixture.AddFile("templates/Ok", R"({"template": {"components": [{"$type": "test::Mover", "$id": "mover"}]}})");
    for (const auto& [path, text] : GetParam().files) fixture.AddFile(path, text);
    // Added before the load, so that even a notification sent early, before the error is reported,
    // would be counted.
    fixture.engine.Scenes().SceneLoaded.Add(this, [this](host::Scene&, host::LoadSceneMode) { ++loaded; });
  }

  test::ContentEngine fixture;
  int loaded = 0;
};

TEST_P(BrokenContentTest, LoadFailsWithEveryErrorAndBuildsNothing) {
  fixture.LoadScene("scenes/Broken");

  // The heading comes once and the errors follow, joined by line breaks. ErrorInAReferencedAsset
  // expects the heading, the error for coins, a line break and then the error for next.
  std::string expected = "Scene 'scenes/Broken' failed to load: ";
  for (std::size_t i = 0; i < GetParam().errors.size(); ++i) expected += (i > 0 ? "\n" : "") + GetParam().errors[i];
  // On failure the last entry is printed to compare with; back() is undefined on an empty list,
  // hence the check for that first.
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, expected))
      << "logged: " << (fixture.log.Entries().empty() ? "nothing" : fixture.log.Entries().back().text);
  // One entry in all, so the errors have to be gathered before reporting, and nothing else may
  // complain on the way.
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
  EXPECT_EQ(loaded, 0) << "no scene-loaded notification";
  EXPECT_EQ(fixture.engine.Scenes().FindSceneByPath("scenes/Broken"), nullptr);
  // Looked for by name as well, since an object could be left behind even when no scene is found
  // under the path.
  EXPECT_EQ(fixture.Find("A"), nullptr);
  // Files that are sound in themselves count too: in AssetOfAnotherType nothing is wrong with
  // items/Bomb, yet it must not stay loaded once the scene that refers to it fails.
  for (const auto& path : {"items/Bomb", "templates/Ok", "levels/Bad", "templates/A"}) {
    EXPECT_EQ(fixture.Assets().FindAsset(path), nullptr) << path << " was kept from a failed load";
  }
}

// Errors point to the place where the fault is written, which need not be the scene: in
// TemplatesThatIncludeEachOther the scene places A, A includes B, and the error lies in B, whose
// child closes the circle A > B > A. Faults are reported together, even within one component, as
// EveryErrorOfTheFile shows with three. The wording follows the field's limits: speed takes 0 to
// 100, so 150 and -1 are both out of range, while -1 for lives is below a minimum. In InvalidJson
// the text has 11 characters, so the parser stops at column 12.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenContentTest,
    ::testing::Values(
        BrokenCase{"UnknownType",
                   {{"scenes/Broken", R"({"scene": [{"name": "A", "components": [{"$type": "test::Nope"}]}]})"}},
                   {Error(kScene, kField + ".$type", "unknown type 'test::Nope'")}},
        BrokenCase{"TypeOfAnotherKind",
                   {{"scenes/Broken", R"({"scene": [{"name": "A", "components": [{"$type": "test::Item"}]}]})"}},
                   {Error(kScene, kField + ".$type", "'test::Item' is not a component type")}},
        BrokenCase{"UnknownField",
                   {{"scenes/Broken", SceneWithMover(R"("speedd": 1)")}},
                   {Error(kScene, kField + ".speedd", "unknown field 'speedd' of 'test::Mover'")}},
        BrokenCase{"UnknownObjectKey",
                   {{"scenes/Broken", R"({"scene": [{"name": "A", "compnents": []}]})"}},
                   {Error(kScene, "$.scene[0].compnents", "unknown key 'compnents' of an object")}},
        BrokenCase{"WrongKindOfValue",
                   {{"scenes/Broken", SceneWithMover(R"("speed": "fast")")}},
                   {Error(kScene, kField + ".speed", "expected a number, found a text")}},
        BrokenCase{"WrongKindInAList",
                   {{"scenes/Broken", SceneWithMover(R"("waypoints": [[0, 0, 0], [1, 2]])")}},
                   {Error(kScene, kField + ".waypoints[1]", "expected a list of 3 numbers, found a list of 2")}},
        BrokenCase{"OutOfRange",
                   {{"scenes/Broken", SceneWithMover(R"("speed": 150)")}},
                   {Error(kScene, kField + ".speed", "150 is out of range 0 to 100")}},
        BrokenCase{"BelowMinimum",
                   {{"scenes/Broken", SceneWithMover(R"("lives": -1)")}},
                   {Error(kScene, kField + ".lives", "-1 is below the minimum 0")}},
        BrokenCase{"NotAnInteger",
                   {{"scenes/Broken", SceneWithMover(R"("lives": 2.5)")}},
                   {Error(kScene, kField + ".lives", "expected an integer, found 2.5")}},
        BrokenCase{"TooLargeForItsType",
                   {{"scenes/Broken", SceneWithMover(R"("lives": 3000000000)")}},
                   {Error(kScene, kField + ".lives", "3000000000 does not fit a 32-bit integer")}},
        BrokenCase{"UnknownEnumerationValue",
                   {{"scenes/Broken", SceneWithMover(R"("mode": "Sleep")")}},
                   {Error(kScene, kField + ".mode", "'Sleep' is not a value of 'test::Mode' (Idle, Patrol, Chase)")}},
        BrokenCase{
            "MissingFile",
            {{"scenes/Broken", SceneWithMover(R"("level": "levels/Nowhere")")}},
            {Error(kScene, kField + ".level", "refers to 'levels/Nowhere', but there is no file levels/Nowhere.json")}},
        BrokenCase{"AssetOfAnotherType",
                   {{"scenes/Broken", SceneWithMover(R"("level": "items/Bomb")")}},
                   {Error(kScene, kField + ".level", "'items/Bomb' is a 'test::Item', not a 'test::LevelInfo'")}},
        BrokenCase{"PathLeavingTheContentFolder",
                   {{"scenes/Broken", SceneWithMover(R"("level": "levels/../../secret")")}},
                   {Error(kScene, kField + ".level", "the path 'levels/../../secret' may not use '.' or '..'")}},
        BrokenCase{"AbsolutePath",
                   {{"scenes/Broken", SceneWithMover(R"("level": "/etc/passwd")")}},
                   {Error(kScene, kField + ".level",
                          "the absolute path '/etc/passwd' is not allowed; paths are relative to content/")}},
        BrokenCase{"ReferenceToNothing",
                   {{"scenes/Broken", SceneWithMover(R"("partner": {"$ref": "ghost"})")}},
                   {Error(kScene, kField + ".partner", "no object or component has the id 'ghost'")}},
        BrokenCase{
            "ReferenceToAComponentOfAnotherType",
            {{"scenes/Broken", R"({"scene": [{"name": "A", "components": [
                        {"$type": "host::Camera", "$id": "eye"},
                        {"$type": "test::Mover", "partner": {"$ref": "eye"}}]}]})"}},
            {Error(kScene, "$.scene[0].components[1].partner", "'eye' is a 'host::Camera', not a 'test::Mover'")}},
        BrokenCase{"ReferenceToAnObjectWithoutThatComponent",
                   {{"scenes/Broken", R"({"scene": [{"$id": "a", "name": "A", "components": [
                        {"$type": "test::Mover", "eye": {"$ref": "a"}}]}]})"}},
                   {Error(kScene, kField + ".eye", "the object 'a' has no 'host::Camera'")}},
        BrokenCase{"IdUsedTwice",
                   {{"scenes/Broken", R"({"scene": [{"$id": "a", "name": "A"}, {"$id": "a"}]})"}},
                   {Error(kScene, "$.scene[1].$id", "the id 'a' is used twice")}},
        BrokenCase{"TemplateThatIncludesItself",
                   {{"templates/A", R"({"template": {"children": [{"template": "templates/A"}]}})"},
                    {"scenes/Broken", R"({"scene": [{"name": "A", "template": "templates/A"}]})"}},
                   {Error("templates/A.json", "$.template.children[0].template",
                          "the template 'templates/A' includes itself: templates/A > templates/A")}},
        BrokenCase{"TemplatesThatIncludeEachOther",
                   {{"templates/A", R"({"template": {"children": [{"template": "templates/B"}]}})"},
                    {"templates/B", R"({"template": {"children": [{"template": "templates/A"}]}})"},
                    {"scenes/Broken", R"({"scene": [{"name": "A", "template": "templates/A"}]})"}},
                   {Error("templates/B.json", "$.template.children[0].template",
                          "the template 'templates/A' includes itself: templates/A > templates/B > templates/A")}},
        BrokenCase{"PlacedTemplateWithoutARootObject",
                   {{"templates/A", R"({"template": 5})"},
                    {"scenes/Broken", R"({"scene": [{"name": "A"}, {"template": "templates/A"}]})"}},
                   {Error("templates/A.json", "$.template", "expected an object, found a number")}},
        BrokenCase{"OverrideOfAnUnknownId",
                   {{"scenes/Broken", R"({"scene": [{"name": "A", "template": "templates/Ok",
                        "overrides": {"nope": {"speed": 2}}}]})"}},
                   {Error(kScene, "$.scene[0].overrides.nope", "the template 'templates/Ok' has no id 'nope'")}},
        BrokenCase{"OverrideOutOfRange",
                   {{"scenes/Broken", R"({"scene": [{"name": "A", "template": "templates/Ok",
                        "overrides": {"mover": {"speed": 101}}}]})"}},
                   {Error(kScene, "$.scene[0].overrides.mover.speed", "101 is out of range 0 to 100")}},
        BrokenCase{"ErrorInAReferencedAsset",
                   {{"levels/Bad", R"({"$type": "test::LevelInfo", "reward": {"coins": -5}, "next": "items/Bomb"})"},
                    {"scenes/Broken", SceneWithMover(R"("level": "levels/Bad")")}},
                   {Error("levels/Bad.json", "$.reward.coins", "-5 is below the minimum 0"),
                    Error("levels/Bad.json", "$.next", "'items/Bomb' is a 'test::Item', not a 'test::LevelInfo'")}},
        BrokenCase{
            "ListElementOfAnotherKind",
            {{"levels/Bad", R"({"$type": "test::LevelInfo", "effects": [{"$type": "test::Reward"}, {"damage": 1}]})"},
             {"scenes/Broken", SceneWithMover(R"("level": "levels/Bad")")}},
            {Error("levels/Bad.json", "$.effects[0].$type", "'test::Reward' is not a kind of 'test::Effect'"),
             Error("levels/Bad.json", "$.effects[1]",
                   "the element has no \"$type\"; expected an object with \"$type\" naming a kind of "
                   "'test::Effect', or null")}},
        BrokenCase{"InvalidJson",
                   {{"scenes/Broken", R"({"scene": [)"}},
                   {Error(kScene, "$",
                          "not valid JSON: parse error at line 1, column 12: syntax error while parsing value - "
                          "unexpected end of input; expected '[', '{', or a literal")}},
        BrokenCase{"FileOfAnotherKind",
                   {{"scenes/Broken", R"({"$type": "test::Item"})"}},
                   {Error(kScene, "$", "'scenes/Broken' is not a scene")}},
        BrokenCase{"EveryErrorOfTheFile",
                   {{"scenes/Broken", R"({"scene": [{"name": 5, "components": [{"$type": "test::Mover", "speed": -1,
                        "label": false}]}]})"}},
                   {Error(kScene, "$.scene[0].name", "expected a text, found a number"),
                    Error(kScene, kField + ".speed", "-1 is out of range 0 to 100"),
                    Error(kScene, kField + ".label", "expected a text, found a boolean")}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BrokenContentDepthTest, ObjectsNestedTooDeeplyAreRefusedWithoutExhaustingTheStack) {
  test::ContentEngine fixture;
  std::string scene = R"({"scene": [)";
  // Each round opens an object and a list, two levels, so with the scene's own pair the text is
  // 200,002 levels deep. The limit of 64 is used up by the scene and the first 31 children.
  for (int i = 0; i < 100000; ++i) scene += R"({"children": [)";
  // Closes every pair, so the brackets balance and the depth is what the load has to object to.
  for (int i = 0; i < 100000; ++i) scene += "]}";
  fixture.AddFile("scenes/Broken", scene + "]}");

  // Has to return with an error; a loader that recursed once per level would need a stack frame
  // for each of them.
  fixture.LoadScene("scenes/Broken");

  // Stops the test here if nothing was logged, since the next line reads the last entry.
  ASSERT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
  EXPECT_THAT(fixture.log.Entries().back().text, ::testing::HasSubstr("values are nested deeper than 64 levels"));
  EXPECT_EQ(fixture.engine.Scenes().FindSceneByPath("scenes/Broken"), nullptr);
}

}  // namespace
