/*
 * These tests cover how a text is split into runs of characters and icons, first through
 * ParseTextRuns alone and then through a Text component on a canvas. A run holds a position and
 * length in the text or an icon number, so it has to be read together with the string it was
 * parsed from. Spell does that, turning runs into short strings that can be compared at a glance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "host/ui/Text.h"

namespace {

using host::ui::Text;
using host::ui::TextRun;
using host::ui::TextRunKind;
using ::testing::ElementsAre;

// A run written as the characters it covers, or "[N]" for icon N.
std::vector<std::string> Spell(std::string_view text, const std::vector<TextRun>& runs) {
  std::vector<std::string> spelled;
  for (const TextRun& run : runs) {
    // For "25 <sprite=0>" the first run covers the three characters "25 ", trailing space
    // included, and the second gives "[0]".
    spelled.push_back(run.kind == TextRunKind::Sprite ? "[" + std::to_string(run.spriteIndex) + "]"
                                                      : std::string(text.substr(run.start, run.length)));
  }
  return spelled;
}

struct RunCase {
  const char* name;
  const char* text;
  std::vector<std::string> runs;
};

class TextRunsTest : public ::testing::TestWithParam<RunCase> {};

// A malformed tag does not split the text either: "a<sprite=>b" must come back as one run, not
// three.
TEST_P(TextRunsTest, SplitsAtWellFormedSpriteTagsOnly) {
  std::vector<TextRun> runs;
  host::ui::ParseTextRuns(GetParam().text, runs);
  EXPECT_EQ(Spell(GetParam().text, runs), GetParam().runs);
}

// In "<<sprite=2>" the first bracket starts no tag and becomes a run of its own, while the tag
// begins at the second one. The index 99999999999 does not fit in 32 bits, and such a tag stays as
// characters instead of wrapping to some other icon.
INSTANTIATE_TEST_SUITE_P(Text, TextRunsTest,
                         ::testing::Values(RunCase{"Empty", "", {}}, RunCase{"PlainText", "Not enough", {"Not enough"}},
                                           RunCase{"PriceWithCurrency", "25 <sprite=0>", {"25 ", "[0]"}},
                                           RunCase{"IconsSideBySide", "<sprite=3><sprite=12>x", {"[3]", "[12]", "x"}},
                                           RunCase{"EmptyIndexIsText", "a<sprite=>b", {"a<sprite=>b"}},
                                           RunCase{"LettersAreText", "<sprite=one>", {"<sprite=one>"}},
                                           RunCase{"NegativeIsText", "<sprite=-1>", {"<sprite=-1>"}},
                                           RunCase{"UnclosedIsText", "7 <sprite=0", {"7 <sprite=0"}},
                                           RunCase{"OtherTagsAreText", "<b>7</b> <sprite=1>", {"<b>7</b> ", "[1]"}},
                                           RunCase{"TooLargeIsText", "<sprite=99999999999>", {"<sprite=99999999999>"}},
                                           RunCase{"BracketBeforeATag", "<<sprite=2>", {"<", "[2]"}}),
                         ui_test::CaseName());

class TextTest : public ui_test::UiFixture {};

TEST_F(TextTest, ResolvesIconsFromItsSpriteSetAndReparsesOnEachChange) {
  const host::ui::Sprite coin{"coin", host::Texture2D(2, 2)};
  // The set holds one sprite, so index 0 is its only valid icon and the tag for icon 1 below is
  // well formed but finds nothing.
  const host::ui::SpriteSet icons({&coin});
  Text& text = MakeElement(canvas.GameObject(), "Price").AddComponent<Text>();
  text.spriteAsset = &icons;
  text.SetText("25 <sprite=0><sprite=1>");
  ASSERT_EQ(text.Runs().size(), 3u);
  EXPECT_EQ(text.Characters(text.Runs()[0]), "25 ");
  // A run of characters has no sprite, so null here does not mean that an icon failed.
  EXPECT_EQ(text.SpriteOf(text.Runs()[0]), nullptr);
  EXPECT_EQ(text.SpriteOf(text.Runs()[1]), &coin);
  EXPECT_EQ(text.SpriteOf(text.Runs()[2]), nullptr) << "the set has no icon 1";

  text.SetText("7");
  EXPECT_EQ(text.GetText(), "7");
  // Spelled against the current text, because the new runs' positions refer to "7"; runs left from
  // the longer text would show up as extra entries.
  EXPECT_THAT(Spell(text.GetText(), text.Runs()), ElementsAre("7"));
}

}  // namespace
