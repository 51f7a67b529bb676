/*
 * Checks that text nested deeper than 64 levels is turned away with one error giving line and
 * column. One test hands texts straight to the parser, the other runs the validator over a small
 * set of content files; both use Nested to build lists within lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "host/content/ContentFile.h"
#include "host/content/Validator.h"

namespace {

std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

// A text and the error parsing it gives, or none.
struct NestingCase {
  const char* name;
  std::string text;
  std::string error;
  friend void PrintTo(const NestingCase& c, std::ostream* out) { *out << c.name; }
};

class ContentFileNestingTest : public ::testing::TestWithParam<NestingCase> {};

TEST_P(ContentFileNestingTest, NestingDeeperThanTheChecksGoIsRefusedBeforeParsing) {
  std::vector<host::content::ContentError> errors;

  const auto document = host::content::ParseContentFile(GetParam().text, "levels/Deep.json", errors);

  // Not printed: printing a deep document is as deep a recursion.
  EXPECT_EQ(document != nullptr, GetParam().error.empty());
  if (GetParam().error.empty()) {
    EXPECT_THAT(errors, ::testing::IsEmpty());
  } else {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "levels/Deep.json: $: " + GetParam().error);
  }
}

// The column is that of the first bracket past the limit. On the later line, seven characters come
// before the lists and the outer object is already one level, so the 64th bracket opens level 65:
// 7 + 64 = 71. In the last case the escaped quote does not end the text, so the braces after it
// are not structure.
INSTANTIATE_TEST_SUITE_P(
    Texts, ContentFileNestingTest,
    ::testing::Values(
        NestingCase{"AtTheLimit", Nested(64), ""},
        NestingCase{"OneLevelTooMany", Nested(65), "values are nested deeper than 64 levels (line 1, column 65)"},
        NestingCase{"AHundredThousandDeepOnALaterLine", "{\n  \"a\": " + Nested(100000) + "}",
                    "values are nested deeper than 64 levels (line 2, column 71)"},
        NestingCase{"BracketsInTextsDoNotCount",
                    R"({"a": ")" + std::string(100, '[') + R"(", "b": "\")" + std::string(100, '{') + R"("})", ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ContentFileNestingTest, TheValidatorNamesTheFileNestedTooDeeply) {
  test::ContentEngine fixture;
  fixture.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Start"})");
  fixture.AddFile("scenes/Start", R"({"scene": []})");
  // 40 characters precede the lists and the object is the first level, so the limit is passed at
  // column 40 + 64 = 104. Neither of the other files refers to this one, so the validator has to
  // look beyond what the start scene uses.
  fixture.AddFile("levels/Deep", R"({"$type": "test::LevelInfo", "effects": )" + Nested(100000) + "}");

  std::vector<std::string> lines;
  for (const auto& error : host::content::ValidateContent(fixture.engine)) lines.push_back(error.ToString());

  EXPECT_THAT(lines, ::testing::ElementsAre(
                         "levels/Deep.json: $: values are nested deeper than 64 levels (line 1, column 104)"));
}

}  // namespace
