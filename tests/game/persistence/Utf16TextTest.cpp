/*
 * Checks that DecodeUtf8Units and EncodeUtf8Units undo each other even for unpaired surrogates,
 * which scrambling by JsonSaver can produce and which must survive being written as bytes and read
 * back.
 */
#include <gtest/gtest.h>

#include "game/persistence/JsonSaver.h"
#include "game/persistence/Utf16Text.h"

namespace {

using Tallowick::Strongbox::DecodeUtf8Units;
using Tallowick::Strongbox::EncodeUtf8Units;
using Tallowick::Strongbox::JsonSaver;

TEST(Utf16TextTest, OrdinaryTextIsOrdinaryUtf8BothWays) {
  const std::string text = "{\"Монеты\":5,\"😀\":1}";
  EXPECT_EQ(EncodeUtf8Units(DecodeUtf8Units(text)), text);
  EXPECT_EQ(DecodeUtf8Units("😀").size(), 2u) << "a character outside the basic plane is a surrogate pair";
}

TEST(Utf16TextTest, LoneSurrogatesReadBackExactly) {
  // 0xDBFF 0xDC00 in the middle is a valid pair; the other surrogates stand alone, including the
  // first and the last unit.
  const std::u16string units = {0xD800, u'a', 0xDFFF, 0xDBFF, 0xDC00, 0xDC00, 0xD800};
  EXPECT_EQ(DecodeUtf8Units(EncodeUtf8Units(units)), units);
}

TEST(Utf16TextTest, DamagedBytesBecomeReplacementCharacters) {
  // The literal is split because a hex escape takes in the hex digits after it, so \xFFb would be
  // one escape. The final 0xC3 opens a two-byte character that is cut off.
  EXPECT_EQ(DecodeUtf8Units("a\xFF"
                            "b\xC3"),
            (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD}));
}

TEST(ScrambleTest, SameKeyTwiceGivesTheTextBackAndOnlyTheLow16BitsCount) {
  const std::u16string text = DecodeUtf8Units("{\"resources\":{\"_keys\":[\"Gold\"]},\"Монеты\":true}");
  // 0x2700 turns '{', '"', 'r' and others into surrogate units.
  for (const int key : {-731, 0x2700, 0x12345, -1}) {
    const std::u16string scrambled = JsonSaver::EncryptOrDecrypt(text, key);
    EXPECT_NE(scrambled, text) << key;
    EXPECT_EQ(DecodeUtf8Units(EncodeUtf8Units(scrambled)), scrambled) << "written and read as a file, key " << key;
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt(scrambled, key), text) << key;
  }
  // The one set bit of 0x10000 lies just above the low 16.
  EXPECT_EQ(JsonSaver::EncryptOrDecrypt(text, 0x10000), text) << "low 16 bits zero leave the text unchanged";
}

}  // namespace
