/*
 * Runs the frame loop until it has saved a PNG, then decodes that file and probes single pixels
 * for size, row order and opacity. A second case asks for a file in a folder that was not created
 * and expects a throw.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "RenderTestSupport.h"
#include "host/platform/Png.h"
#include "host/render/FrameLoop.h"
#include "host/ui/Image.h"

namespace {

using render_test::Near;
using render_test::Pixel;

class ScreenshotTest : public render_test::RenderFixture {
 protected:
  // A file that cannot be opened gives an empty vector, not an error.
  std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test::TemporaryFolder folder;
};

TEST_P(ScreenshotTest, FrameLoopSavesTheAskedFrameAsAPngAndStopsThere) {
  MakeElement("Corner", ui_test::Square({0, 0}, 100)).AddComponent<host::ui::Image>().color = host::Color::Red();
  const std::filesystem::path file = folder.Path() / "frame.png";

  host::render::RunFrameLoop(engine, *window, *renderer, {file, 3});

  EXPECT_EQ(engine.Time().FrameCount(), 3);
  const std::vector<std::uint8_t> bytes = ReadFile(file);
  const std::optional<host::Texture2D> picture = host::DecodePng(bytes);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, 540);
  ASSERT_EQ(picture->height, 960);
  EXPECT_TRUE(Near(Pixel(*picture, 50, 50), {255, 0, 0})) << "the picture's rows run from the top";
  // Row 910 of 960 is near the bottom and stays black; a picture saved upside down would fail this
  // probe and the one above.
  EXPECT_TRUE(Near(Pixel(*picture, 50, 910), {0, 0, 0}));
  // Index 3 is the alpha byte of the first pixel.
  EXPECT_EQ(picture->rgba[3], 255) << "opaque";
}

TEST_P(ScreenshotTest, AnUnwritableFileIsAnError) {
  engine.Tick();
  EXPECT_THROW(renderer->SaveScreenshot(folder.Path() / "missing" / "frame.png"), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Render, ScreenshotTest, ::testing::Values(host::render::GlChoice::PreferEs),
                         render_test::GlName);

}  // namespace
