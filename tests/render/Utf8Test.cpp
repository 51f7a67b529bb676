/*
 * Feeds DecodeUtf8 short byte strings and checks both the code point it returns and how far it
 * moves the caller's index. The well-formed cases move by the whole sequence and leave the
 * following character alone; the malformed ones give the replacement character and move by one
 * byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "host/render/Utf8.h"
#include "host/ui/UiTestSupport.h"

namespace {

struct DecodeCase {
  const char* name;
  std::string_view bytes;
  char32_t expected;
  std::size_t length;
};

class Utf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Test, DecodesOneCodePointOrReplacesABadByte) {
  std::size_t at = 0;
  EXPECT_EQ(static_cast<std::uint32_t>(host::render::DecodeUtf8(GetParam().bytes, at)),
            static_cast<std::uint32_t>(GetParam().expected));
  EXPECT_EQ(at, GetParam().length);
}

constexpr char32_t kBad = host::render::kReplacementCharacter;

// C0 AF would spell '/' in two bytes where one is enough, and ED A0 80 would give the surrogate
// U+D800; both still advance by 1, not by their length. "\xD0" and "A" are separate literals
// because a hex escape would swallow the A as another digit.
INSTANTIATE_TEST_SUITE_P(Text, Utf8Test,
                         ::testing::Values(DecodeCase{"Ascii", "Ab", U'A', 1}, DecodeCase{"Cyrillic", "Жx", U'Ж', 2},
                                           DecodeCase{"ThreeBytes", "€", U'€', 3},
                                           DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
                                           DecodeCase{"LoneContinuation", "\x80", kBad, 1},
                                           DecodeCase{"CutShort", "\xD0", kBad, 1},
                                           DecodeCase{"BrokenContinuation",
                                                      "\xD0"
                                                      "A",
                                                      kBad, 1},
                                           DecodeCase{"Overlong", "\xC0\xAF", kBad, 1},
                                           DecodeCase{"Surrogate", "\xED\xA0\x80", kBad, 1},
                                           DecodeCase{"NotALead", "\xFF", kBad, 1}),
                         ui_test::CaseName{});

}  // namespace
