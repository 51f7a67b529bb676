/*
 * Checks how colour tags in log text become terminal escapes or are taken out, and which of the
 * two forms an output gets. Both parts are table driven: a row holds the input with its expected
 * result, and a single test body runs once per row. The row's name becomes part of the test name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/core/Log.h"

namespace {

using host::ColourTagOutput;
using host::ConvertColourTags;

// The sequence 38;2;r;g;b sets a 24-bit text colour, with the three parts in decimal; 0m puts the
// terminal back to its defaults.
const std::string kRedEscape = "\x1b[38;2;255;0;0m";
const std::string kBlueEscape = "\x1b[38;2;0;0;255m";
const std::string kGreyEscape = "\x1b[38;2;128;128;128m";
const std::string kResetEscape = "\x1b[0m";

struct ColourTagCase {
  // GoogleTest accepts only letters, digits and underscores here, and two rows of one table must
  // not share a name.
  std::string name;
  std::string text;
  std::string ansi;
  std::string plain;
  // GoogleTest finds this by argument lookup and prints the name when a row fails; without it the
  // output would be a dump of the object's bytes.
  friend void PrintTo(const ColourTagCase& value, std::ostream* out) { *out << value.name; }
};

class ColourTagsTest : public ::testing::TestWithParam<ColourTagCase> {};

TEST_P(ColourTagsTest, TurnsTagsIntoEscapesOrRemovesThem) {
  // The same text is converted both ways. A tag that can't be read has to come through unchanged
  // in both.
  EXPECT_EQ(ConvertColourTags(GetParam().text, ColourTagOutput::Ansi), GetParam().ansi);
  EXPECT_EQ(ConvertColourTags(GetParam().text, ColourTagOutput::Plain), GetParam().plain);
}

// Colours nest like a stack. In Nested, the first closing tag writes red again instead of a reset,
// and the second one resets. NeverClosed has two colours open and still gets a single reset at its
// end. An unreadable tag stays as text and opens nothing, so in UnreadableTagInsideAColour the
// closing tag ends the red. Hex pairs turn into decimal, 2AEC3A into 42, 236, 58, and a fourth
// pair for alpha is dropped.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColourTagsTest,
    ::testing::Values(
        ColourTagCase{"NoTags", "The run ended after 3 frames.", "The run ended after 3 frames.",
                      "The run ended after 3 frames."},
        ColourTagCase{"Hex", "<color=#2AEC3A>Analytics:</color> started",
                      "\x1b[38;2;42;236;58mAnalytics:" + kResetEscape + " started", "Analytics: started"},
        ColourTagCase{"LowerCaseHexWithAlpha", "<color=#ff000080>a</color>", kRedEscape + "a" + kResetEscape, "a"},
        ColourTagCase{"Name", "<color=red>a</color>b", kRedEscape + "a" + kResetEscape + "b", "ab"},
        ColourTagCase{"GreyAndGray", "<color=grey>a</color><color=gray>b</color>",
                      kGreyEscape + "a" + kResetEscape + kGreyEscape + "b" + kResetEscape, "ab"},
        ColourTagCase{"Nested", "<color=red>a<color=#0000FF>b</color>c</color>d",
                      kRedEscape + "a" + kBlueEscape + "b" + kRedEscape + "c" + kResetEscape + "d", "abcd"},
        ColourTagCase{"NeverClosed", "<color=red>a<color=blue>b", kRedEscape + "a" + kBlueEscape + "b" + kResetEscape,
                      "ab"},
        ColourTagCase{"TagWithoutEnd", "<color=red alarm", "<color=red alarm", "<color=red alarm"},
        ColourTagCase{"FiveHexDigits", "<color=#12345>x</color>", "<color=#12345>x</color>", "<color=#12345>x</color>"},
        ColourTagCase{"NotHex", "<color=#GG0000>x", "<color=#GG0000>x", "<color=#GG0000>x"},
        ColourTagCase{"UnknownName", "<color=chartreuse>x</color>", "<color=chartreuse>x</color>",
                      "<color=chartreuse>x</color>"},
        ColourTagCase{"NoValue", "<color=>x", "<color=>x", "<color=>x"},
        ColourTagCase{"CloseWithoutOpen", "a</color>b", "a</color>b", "a</color>b"},
        ColourTagCase{"UnreadableTagInsideAColour", "<color=red>a<color=nope>b</color>",
                      kRedEscape + "a<color=nope>b" + kResetEscape, "a<color=nope>b"},
        ColourTagCase{"CyrillicAround", "Уровень <color=blue>пройден</color>!",
                      "Уровень " + kBlueEscape + "пройден" + kResetEscape + "!", "Уровень пройден!"},
        ColourTagCase{"OtherTagsUntouched", "<b>a</b> <sprite=3><color=red>b</color>",
                      "<b>a</b> <sprite=3>" + kRedEscape + "b" + kResetEscape, "<b>a</b> <sprite=3>b"}),
    [](const ::testing::TestParamInfo<ColourTagCase>& param) { return param.param.name; });

struct ColourOutputCase {
  std::string name;
  bool terminal;
  // On a terminal, null leaves the colours on and "1" turns them off.
  const char* noColour;
  ColourTagOutput output;
  friend void PrintTo(const ColourOutputCase& value, std::ostream* out) { *out << value.name; }
};

class ColourTagOutputTest : public ::testing::TestWithParam<ColourOutputCase> {};

TEST_P(ColourTagOutputTest, ColoursOnlyATerminalThatNoColorLeavesAlone) {
  EXPECT_EQ(host::ColourTagOutputFor(GetParam().terminal, GetParam().noColour), GetParam().output);
}

// The File row has nothing that forbids colour and still expects plain text, since escapes are for
// terminals alone.
INSTANTIATE_TEST_SUITE_P(Consoles, ColourTagOutputTest,
                         ::testing::Values(ColourOutputCase{"Terminal", true, nullptr, ColourTagOutput::Ansi},
                                           ColourOutputCase{"TerminalWithEmptyNoColor", true, "",
                                                            ColourTagOutput::Ansi},
                                           ColourOutputCase{"TerminalWithNoColor", true, "1", ColourTagOutput::Plain},
                                           ColourOutputCase{"File", false, nullptr, ColourTagOutput::Plain}),
                         [](const ::testing::TestParamInfo<ColourOutputCase>& param) { return param.param.name; });

}  // namespace
