/*
 * These tests drive SpriteLibrary against real picture files in the test data folder: a good
 * picture read and kept, names that give no sprite, and icons reached from a text through a loaded
 * scene. The fixture points the engine's library at the folder before a test body runs. Failures
 * are checked in two places, the null sprite handed back and the error count in the engine's log.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "host/content/SceneFiles.h"
#include "host/scene/SceneManager.h"
#include "host/ui/SpriteLibrary.h"
#include "host/ui/Text.h"
#include "support/MemoryContentEngine.h"

namespace {

using host::ui::SpriteLibrary;

class SpriteLibraryTest : public ::testing::Test {
 public:
  SpriteLibraryTest() { library.SetFolder(std::string(LANETHROW_TEST_DATA_DIR) + "/ui"); }

  test::TestEngine fixture;
  // Must stay below the engine fixture, because members are initialised in declaration order and
  // this reference is taken from it.
  SpriteLibrary& library = fixture.engine.Service<SpriteLibrary>();
};

TEST_F(SpriteLibraryTest, ReadsAPictureOnceAndKeepsIt) {
  const host::ui::Sprite* coin = library.Get("icons/coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->name, "icons/coin");
  EXPECT_EQ(coin->Width(), 2);
  EXPECT_EQ(coin->Height(), 3);
  const std::vector<std::uint8_t> topLeftRed{255, 0, 0, 255};
  EXPECT_EQ(std::vector<std::uint8_t>(coin->texture.rgba.begin(), coin->texture.rgba.begin() + 4), topLeftRed);
  // Rows run from the top, four bytes a pixel: row 2 of a picture 2 wide starts at 2 * 2 * 4 = 16,
  // and alpha is 3 bytes further, at 19.
  EXPECT_EQ(coin->texture.rgba[2 * 2 * 4 + 3], 128) << "bottom-left alpha";
  // The same pointer, not just an equal sprite, shows that the second call did not build another
  // one.
  EXPECT_EQ(library.Get("icons/coin"), coin);
}

struct BadSpriteCase {
  const char* name;
  const char* sprite;
  const char* error;
};

class SpriteLibraryErrorTest : public SpriteLibraryTest, public ::testing::WithParamInterface<BadSpriteCase> {};

TEST_P(SpriteLibraryErrorTest, GivesNoSpriteAndLogsTheReasonOnce) {
  const BadSpriteCase& c = GetParam();
  EXPECT_EQ(library.Get(c.sprite), nullptr);
  // The repeated lookup must fail again without adding a second log entry, which the count below
  // checks.
  EXPECT_EQ(library.Get(c.sprite), nullptr);
  ASSERT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
  EXPECT_NE(fixture.log.Entries().back().text.find(c.error), std::string::npos) << fixture.log.Entries().back().text;
}

// The "../ui/icons/coin" case leads back to the picture the first test reads successfully, so it
// is refused for the form of its path and not because the file is absent.
INSTANTIATE_TEST_SUITE_P(
    Sprite, SpriteLibraryErrorTest,
    ::testing::Values(BadSpriteCase{"Missing", "icons/gem", "Sprite 'icons/gem' could not be read: no file "},
                      BadSpriteCase{"Truncated", "truncated", "Sprite 'truncated' could not be read: "},
                      BadSpriteCase{"NotAPicture", "not_a_picture", "is not a PNG picture"},
                      BadSpriteCase{"LeavesTheFolder", "../ui/icons/coin", "is not a path inside the sprite folder"},
                      BadSpriteCase{"Absolute", "/etc/passwd", "is not a path inside the sprite folder"},
                      BadSpriteCase{"EmptyName", "", "is not a path inside the sprite folder"}),
    ui_test::CaseName());

}  // namespace

namespace {

// Content names a text's icons by sprite names; an icon that cannot be read keeps its number.
TEST(SpriteSetContentTest, ATextInATemplateShowsTheIconsItsSetNames) {
  test::MemoryContentEngine fixture;
  fixture.engine.Service<SpriteLibrary>().SetFolder(std::string(LANETHROW_TEST_DATA_DIR) + "/ui");
  fixture.AddFile("sprites/Icons", R"({"$type": "host::ui::SpriteSet", "sprites": ["icons/gem", "icons/coin"]})");
  // The text names icon 1 before icon 0, so its runs are "7 ", then the coin, then the unreadable
  // gem. Had the set dropped the gem, the coin would have moved to number 0 and the checks below
  // would fail.
  fixture.AddFile("templates/Price", R"({"template": {"name": "Price", "components": [
      {"$type": "host::ui::RectTransform"},
      {"$type": "host::ui::Text", "text": "7 <sprite=1><sprite=0>", "spriteAsset": "sprites/Icons"}]}})");
  fixture.AddFile("scenes/Shop", R"({"scene": [{"template": "templates/Price"}]})");
  host::content::RegisterSceneFiles(fixture.engine);
  fixture.engine.Scenes().LoadSceneAsync("scenes/Shop");
  // One tick is enough to carry out the queued load; the text is looked up only after it.
  fixture.engine.Tick();

  const auto& text = *fixture.engine.Scenes().FindObjectOfType<host::ui::Text>();
  ASSERT_EQ(text.Runs().size(), 3u);
  ASSERT_NE(text.SpriteOf(text.Runs()[1]), nullptr);
  EXPECT_EQ(text.SpriteOf(text.Runs()[1])->name, "icons/coin");
  EXPECT_EQ(text.SpriteOf(text.Runs()[2]), nullptr) << "icon 0 could not be read";
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
}

}  // namespace
