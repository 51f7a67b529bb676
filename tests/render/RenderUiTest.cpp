/*
 * Draws UI elements on a canvas and checks their place, colour and blending in the finished frame.
 * Images are sampled at single points; for text, whose exact shapes depend on the font, InkOf
 * scans the whole frame and the tests compare the bounds of the matching pixels. Positions are in
 * pixels from the bottom left of the 540 x 960 screen, and the sprites are tiny pictures built in
 * memory. Each test runs once for each kind of GL context.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "RenderTestSupport.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace {

using render_test::Near;
using render_test::Pixel;
using render_test::Rgb;

// A picture from rows of colours, top row first.
host::ui::Sprite MakeSprite(std::initializer_list<std::initializer_list<Rgb>> rows) {
  host::ui::Sprite sprite;
  // The first row sets the width, so there must be at least one row and all must be equally long:
  // the loop below writes straight through the bytes without checking. Two rows of two pixels fill
  // 16 bytes.
  sprite.texture = host::Texture2D(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
  std::size_t at = 0;
  for (const auto& row : rows) {
    for (const Rgb& pixel : row) {
      for (const int channel : {pixel.r, pixel.g, pixel.b, 255}) {
        sprite.texture.rgba[at++] = static_cast<std::uint8_t>(channel);
      }
    }
  }
  return sprite;
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// A square of `size` centred at `centre` of the screen.
ui_test::Layout Centred(host::Vector2 centre, float size) {
  // Both anchors are at the screen's bottom left and the pivot is in the middle, so the position
  // is simply the centre in pixels.
  return {{0, 0}, {0, 0}, {0.5f, 0.5f}, centre, {size, size}};
}

class RenderUiTest : public render_test::RenderFixture {
 protected:
  // These outlive the renderer, which keeps their textures.
  host::ui::Sprite quadrants = MakeSprite({{kRed, kGreen}, {kBlue, kWhite}});
  // A single red pixel, so that it stays one plain colour at whatever size it is drawn.
  host::ui::Sprite coin = MakeSprite({{kRed}});
  // Holds a pointer to the coin. TearDown drops the renderer before any of these fields is
  // destroyed.
  host::ui::SpriteSet icons{{&coin}};
};

TEST_P(RenderUiTest, SpriteShowsTheRightWayUp) {
  MakeElement("Picture", Centred({270, 480}, 200)).AddComponent<host::ui::Image>().sprite = &quadrants;

  const host::Texture2D frame = Frame();

  // The picture covers 170 to 370 across and 380 to 580 up. The four samples are the middles of
  // its quarters, away from the seams where neighbouring colours may mix.
  EXPECT_TRUE(Near(Pixel(frame, 220, 530), kRed)) << "top left";
  EXPECT_TRUE(Near(Pixel(frame, 320, 530), kGreen)) << "top right";
  EXPECT_TRUE(Near(Pixel(frame, 220, 430), kBlue)) << "bottom left";
  EXPECT_TRUE(Near(Pixel(frame, 320, 430), kWhite)) << "bottom right";
  EXPECT_TRUE(Near(Pixel(frame, 270, 600), kBlack)) << "outside";
}

TEST_P(RenderUiTest, FilledShareOfAnImageShowsItsOwnPartOfTheSprite) {
  for (const auto& [origin, x] :
       {std::pair{host::ui::FillOrigin::Left, 150.0f}, {host::ui::FillOrigin::Right, 390.0f}}) {
    auto& image = MakeElement("Gauge", Centred({x, 480}, 200)).AddComponent<host::ui::Image>();
    image.sprite = &quadrants;
    image.fillOrigin = origin;
    // Half of each gauge stays: 50 to 150 of the left one and 390 to 490 of the right one. The
    // sprite is cut, not squeezed: squeezed into the left half, its red would already meet the
    // green at x = 100, where plain red is expected.
    image.SetFillAmount(0.5f);
  }

  const host::Texture2D frame = Frame();

  EXPECT_TRUE(Near(Pixel(frame, 100, 530), kRed)) << "filled from the left";
  EXPECT_TRUE(Near(Pixel(frame, 200, 530), kBlack));
  EXPECT_TRUE(Near(Pixel(frame, 340, 430), kBlack)) << "filled from the right";
  EXPECT_TRUE(Near(Pixel(frame, 440, 430), kWhite));
}

TEST_P(RenderUiTest, AShadowWithAHoleCoversAllButWhatLiesUnderTheHole) {
  host::GameObject& highlighted = MakeElement("Button", Centred({270, 480}, 100));
  highlighted.AddComponent<host::ui::Image>().color = {1, 0, 0, 1};
  // Made after the button and covering the whole screen, so without the hole it would paint the
  // button blue too.
  auto& shadow = MakeElement("Shadow", ui_test::kFullScreen).AddComponent<host::ui::Image>();
  shadow.color = {0, 0, 1, 1};
  shadow.hole = highlighted.GetComponent<host::ui::RectTransform>();

  const host::Texture2D frame = Frame();

  // The button spans 220 to 320 across and 430 to 530 up; the two blue samples lie just above and
  // well to the left of that.
  EXPECT_TRUE(Near(Pixel(frame, 270, 480), kRed)) << "through the hole";
  EXPECT_TRUE(Near(Pixel(frame, 270, 560), kBlue)) << "above it";
  EXPECT_TRUE(Near(Pixel(frame, 100, 480), kBlue)) << "beside it";
}

TEST_P(RenderUiTest, CanvasGroupAlphaFadesEverythingUnderIt) {
  host::GameObject& panel = MakeElement("Panel", ui_test::kFullScreen);
  panel.AddComponent<host::ui::CanvasGroup>().alpha = 0.5f;
  MakeElement(panel, "Plain", Centred({150, 480}, 100)).AddComponent<host::ui::Image>();
  // Its own alpha multiplies with the group's: 0.5 * 0.5 leaves a quarter of white over black, 64,
  // where the plain image keeps half, 128.
  MakeElement(panel, "Faint", Centred({390, 480}, 100)).AddComponent<host::ui::Image>().color.a = 0.5f;

  const host::Texture2D frame = Frame();

  EXPECT_TRUE(Near(Pixel(frame, 150, 480), {128, 128, 128}));
  EXPECT_TRUE(Near(Pixel(frame, 390, 480), {64, 64, 64}));
}

// Where the text's bright pixels are.
struct Ink {
  // The bounds start beyond any frame on the wrong side, so the first bright pixel replaces all
  // four. They mean something only when count is above 0.
  int left = 1 << 20;
  int right = -1;
  int bottom = 1 << 20;
  int top = -1;
  int count = 0;
};

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
Ink InkOf(const host::Texture2D& frame, bool (*bright)(Rgb)) {
  Ink ink;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (!bright(Pixel(frame, x, y))) continue;
      // The new value is built in full from the old one before it is assigned; the order is that
      // of the fields in Ink.
      ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.bottom, y), std::max(ink.top, y),
             ink.count + 1};
    }
  }
  return ink;
}

TEST_P(RenderUiTest, TextShowsInItsColourAlignedInItsRectangle) {
  // With its pivot at the corner, the rectangle spans 120 to 420 across and 430 to 530 up, and its
  // middle is (270, 480).
  auto& text = MakeElement("Message", {{0, 0}, {0, 0}, {0, 0}, {120, 430}, {300, 100}}).AddComponent<host::ui::Text>();
  text.SetText("Ура!");
  text.fontSize = 48;
  text.alignment = host::ui::TextAlignment::Center;
  text.color = host::Color::Yellow();

  // Half brightness is enough, so that partly covered pixels at the edges of the letters count as
  // ink.
  const Ink ink = InkOf(Frame(), [](Rgb pixel) { return pixel.r > 128 && pixel.g > 128 && pixel.b < 60; });

  // Stops on missing text, since the bounds would still hold their starting values.
  ASSERT_GT(ink.count, 200);
  EXPECT_GE(ink.left, 120);
  EXPECT_LE(ink.right, 420);
  EXPECT_GE(ink.bottom, 430);
  EXPECT_LE(ink.top, 530);
  EXPECT_NEAR((ink.left + ink.right) / 2, 270, 6) << "centred across";
  // Looser than across: the letters are not even about the middle of the line, as one of them
  // reaches below the baseline.
  EXPECT_NEAR((ink.bottom + ink.top) / 2, 480, 12) << "centred up and down";
  EXPECT_GT(ink.right - ink.left, 80) << "four letters at 48 pixels an em";
}

TEST_P(RenderUiTest, InlineSpriteShowsAtTheTextsSizeInItsOwnColours) {
  auto& text = MakeElement("Price", Centred({270, 480}, 300)).AddComponent<host::ui::Text>();
  text.spriteAsset = &icons;
  text.fontSize = 60;
  text.alignment = host::ui::TextAlignment::Center;
  text.color = host::Color::Blue();
  // Picks the first sprite of the set, the coin. The text colour is blue and the ink sought is
  // red, so a tinted sprite would not be found.
  text.SetText("<sprite=0>");

  const Ink ink = InkOf(Frame(), [](Rgb pixel) { return pixel.r > 200 && pixel.g < 40 && pixel.b < 40; });

  // Both ends belong to the ink, hence the 1: pixels 240 to 299 are 60 wide, the font size.
  EXPECT_NEAR(ink.right - ink.left + 1, 60, 2);
  EXPECT_NEAR(ink.top - ink.bottom + 1, 60, 2);
  EXPECT_NEAR((ink.left + ink.right) / 2, 270, 2);
}

INSTANTIATE_TEST_SUITE_P(Render, RenderUiTest,
                         ::testing::Values(host::render::GlChoice::PreferEs, host::render::GlChoice::DesktopOnly),
                         render_test::GlName);

}  // namespace
