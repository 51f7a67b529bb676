/*
 * Checks content that is read from a package folder through its index file, first at the level of
 * SdlAssetSource and then with the whole game. The fixture writes a small package into a temporary
 * folder, with an index that deliberately disagrees with the files on disk, and the tests compare
 * what the source reads, lists and refuses. The last test needs no fixture: it runs the real
 * packing script and then plays a level in a separate run of the app.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "host/render/SdlAssetSource.h"
#include "support/TestEngine.h"

namespace {

using host::render::SdlAssetSource;

// A package as the packer leaves it: the files and the list of them.
class PackedContentTest : public ::testing::Test {
 protected:
  PackedContentTest() {
    Pack("levels/Level001.json", "{\"one\": 1}");
    Pack("levels/deeper/Level002.json", "{}");
    // The length is given because the data holds a zero byte, at which a plain C string would end:
    // four bytes, the zero and one more make 6.
    Pack("sprites/Coin.png", std::string("\x89PNG\0\x01", 6));
    app_test::WriteFile(folder.Path() / "README.txt", "not listed, so not content");
    // The list mixes line endings, has an empty line and names Gone.json, which is never written;
    // four entries must come out of it.
    app_test::WriteFile(folder.Path() / SdlAssetSource::kIndexFile,
                        "levels/Level001.json\nsprites/Coin.png\r\nlevels/deeper/Level002.json\n\nlevels/Gone.json\n");
  }

  void Pack(const std::string& file, const std::string& bytes) { app_test::WriteFile(folder.Path() / file, bytes); }

  test::TemporaryFolder folder;
};

TEST_F(PackedContentTest, FilesAreReadThroughSdlAsTheListNamesThem) {
  const SdlAssetSource source(folder.Path().string());

  EXPECT_EQ(source.Read("levels/Level001.json"), "{\"one\": 1}");
  EXPECT_EQ(source.Read("sprites/Coin.png"), std::string("\x89PNG\0\x01", 6)) << "bytes, not text";
  // Sorted rather than in the order of the list, and by byte value, so the capitals of Gone and
  // Level001 come before the small d of deeper.
  EXPECT_EQ(source.List("levels"),
            (std::vector<std::string>{"levels/Gone.json", "levels/Level001.json", "levels/deeper/Level002.json"}));
  EXPECT_EQ(source.List("").size(), 4u);
  EXPECT_TRUE(source.Exists("levels/deeper/Level002.json"));
  EXPECT_FALSE(source.Exists("README.txt")) << "what the list leaves out is not content";
  EXPECT_FALSE(source.Read("README.txt").has_value());
  EXPECT_FALSE(source.Read("levels/Gone.json").has_value()) << "listed but not packed";
  EXPECT_FALSE(source.Read("levels").has_value());
}

TEST_F(PackedContentTest, PackedContentWithoutItsListIsRefused) {
  std::filesystem::remove(folder.Path() / SdlAssetSource::kIndexFile);
  EXPECT_THROW(SdlAssetSource(folder.Path().string()), std::runtime_error);
}

// The whole game from its packed content, as the Android app reads it: levels, sprites and font
// through SDL, and a level played on them.
TEST(PackedGameTest, TheGamePlaysFromItsPackedContent) {
  app_test::AppRunner app;
  const std::filesystem::path packed = app.Folder() / "packed";
  const std::string pack = "python3 " LANETHROW_SOURCE_DIR "/tools/pack-content.py " LANETHROW_CONTENT_DIR " " +
                           packed.string() + " > /dev/null";
  // Nothing below means anything without the package, so a failing script ends the test here.
  ASSERT_EQ(std::system(pack.c_str()), 0);

  // The ordinary content folder is set to a path that does not exist, so a level can be won only
  // on what the package supplies.
  const auto result = app.Run({"--packed-content", packed.string(), "--content", "/nonexistent", "--autoplay",
                               "--levels", "1", "--fast", "--data-dir", (app.Folder() / "data").string()},
                              {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("Level 1: won"), std::string::npos) << result.out;
  EXPECT_EQ(result.err.find("[error]"), std::string::npos) << result.err;
}

}  // namespace
