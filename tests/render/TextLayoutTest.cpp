/*
 * Lays out short strings in a fixed rectangle and checks the resulting quads by place, size and
 * atlas coordinates. The fixture owns one text, one layout and one quad buffer; Lay sets the
 * string, refills the buffer and returns a reference to it, so each call replaces what an earlier
 * one returned. BoundsOf reduces the quads to the box around them, which the alignment, size and
 * sprite cases compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/content/FileSource.h"
#include "host/render/FontAtlas.h"
#include "host/render/Renderer.h"
#include "host/render/TextLayout.h"
#include "host/scene/Scene.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UiTestSupport.h"
#include "support/TestEngine.h"

namespace {

// Starts inside out, low edges at 1e9 and high ones at -1e9, so the first quad replaces all four.
// With no quads it stays so, and right - left comes out hugely negative.
struct Bounds {
  float left = 1e9f;
  float bottom = 1e9f;
  float right = -1e9f;
  float top = -1e9f;
};

Bounds BoundsOf(const std::vector<host::render::TextQuad>& quads) {
  Bounds bounds;
  for (const auto& quad : quads) {
    bounds = {std::min(bounds.left, quad.rect.x), std::min(bounds.bottom, quad.rect.y),
              std::max(bounds.right, quad.rect.x + quad.rect.width),
              std::max(bounds.top, quad.rect.y + quad.rect.height)};
  }
  return bounds;
}

// A text in a 400 x 200 rectangle centred on its pivot, so its own space runs from (-200, -100) to (200, 100).
class TextLayoutFixture {
 protected:
  TextLayoutFixture() {
    host::GameObject& object = engine.Scenes().CreateScene("scenes/Text").CreateGameObject("Label");
    object.AddComponent<host::ui::RectTransform>().SetSizeDelta({400, 200});
    text = &object.AddComponent<host::ui::Text>();
    text->fontSize = 40;
  }

  // Baked once for all the cases.
  static const host::render::FontAtlas& Font() {
    // Taken from the renderer's default options, so the cases measure the font a renderer uses
    // unless told otherwise.
    const std::string file = host::render::RendererOptions{}.fontFile;
    static const host::render::FontAtlas font(*host::content::FolderSource(LANETHROW_CONTENT_DIR).Read(file), file,
                                              48.0f);
    return font;
  }

  std::vector<host::render::TextQuad>& Lay(const std::string& value) {
    text->SetText(value);
    layout.Lay(*text, Font(), quads);
    return quads;
  }

  // Must stay ahead of `engine`, which is a reference into it: members are initialised in the
  // order they are declared.
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::ui::Text* text = nullptr;
  host::render::TextLayout layout;
  std::vector<host::render::TextQuad> quads;
};

// The fixture has no gtest base, so it combines with Test here and with TestWithParam below; a
// Test base of its own would give the latter two of them.
class TextLayoutTest : public TextLayoutFixture, public ::testing::Test {};

struct AlignmentCase {
  const char* name;
  host::ui::TextAlignment alignment;
  float across;  // where the ink sits: -1 at the left edge, 0 centred, 1 at the right edge
  float upDown;  // the same from the bottom to the top
};

class TextAlignmentTest : public TextLayoutFixture, public ::testing::TestWithParam<AlignmentCase> {};

TEST_P(TextAlignmentTest, InkSitsWhereTheAlignmentSays) {
  text->alignment = GetParam().alignment;
  const Bounds ink = BoundsOf(Lay("HHH"));

  // A glyph's side bearings and the line's space above and below its capitals leave a margin.
  const float margin = 0.35f * text->fontSize;
  // Checks one axis. `edge` is half the rectangle's extent, 200 across or 100 up and down. An
  // aligned side must lie within the margin, 0.35 * 40 = 14 units, of the rectangle's side;
  // centred ink has its middle compared with 0.
  const auto expectAt = [&](float low, float high, float edge, float where, const char* axis) {
    if (where < 0) {
      EXPECT_NEAR(low, -edge, margin) << axis;
    } else if (where > 0) {
      EXPECT_NEAR(high, edge, margin) << axis;
    } else {
      EXPECT_NEAR((low + high) / 2, 0.0f, margin) << axis;
    }
    // Whatever the alignment, the ink may stick out of the rectangle by one unit at most.
    EXPECT_GE(low, -edge - 1) << axis;
    EXPECT_LE(high, edge + 1) << axis;
  };
  expectAt(ink.left, ink.right, 200, GetParam().across, "across");
  expectAt(ink.bottom, ink.top, 100, GetParam().upDown, "up and down");
}

INSTANTIATE_TEST_SUITE_P(Text, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{"TopLeft", host::ui::TextAlignment::TopLeft, -1, 1},
                                           AlignmentCase{"Top", host::ui::TextAlignment::Top, 0, 1},
                                           AlignmentCase{"Center", host::ui::TextAlignment::Center, 0, 0},
                                           AlignmentCase{"Right", host::ui::TextAlignment::Right, 1, 0},
                                           AlignmentCase{"BottomLeft", host::ui::TextAlignment::BottomLeft, -1, -1},
                                           AlignmentCase{"BottomRight", host::ui::TextAlignment::BottomRight, 1, -1}),
                         ui_test::CaseName{});

TEST_F(TextLayoutTest, TextGrowsWithItsFontSize) {
  // The bounds are a copy, so the second Lay can refill the buffer without changing them.
  const Bounds small = BoundsOf(Lay("Счёт 42"));
  text->fontSize = 80;
  const Bounds large = BoundsOf(Lay("Счёт 42"));

  EXPECT_NEAR(large.right - large.left, 2 * (small.right - small.left), 1.0f);
  EXPECT_NEAR(large.top - large.bottom, 2 * (small.top - small.bottom), 1.0f);
}

TEST_F(TextLayoutTest, CyrillicHasItsOwnGlyphsAndOtherScriptsShowAQuestionMark) {
  // Tells glyphs apart by one corner of their place in the atlas: equal corners mean the same
  // picture is drawn. The pair is copied out, so the next Lay cannot change it. An empty layout
  // gives (-1, -1), after the size check has already failed.
  const auto atlasPlace = [&](const std::string& value) {
    const auto& laid = Lay(value);
    EXPECT_EQ(laid.size(), 1u) << value;
    return laid.empty() ? std::pair{-1.0f, -1.0f} : std::pair{laid[0].u0, laid[0].v0};
  };
  const auto question = atlasPlace("?");

  EXPECT_NE(atlasPlace("Ж"), question);
  EXPECT_NE(atlasPlace("ё"), question);
  EXPECT_NE(atlasPlace("Ж"), atlasPlace("ё"));
  EXPECT_EQ(atlasPlace("中"), question);
  EXPECT_EQ(atlasPlace("\xFF"), question) << "a broken byte";
}

TEST_F(TextLayoutTest, InlineSpriteTakesTheFontSizeInHeightAndItsProportionsInWidth) {
  host::ui::Sprite wide;
  // Twice as wide as high, so at font size 40 the icon is 40 high and 40 * 20 / 10 = 80 wide.
  wide.texture = host::Texture2D(20, 10);
  const host::ui::SpriteSet icons({&wide});
  text->spriteAsset = &icons;
  // The letters alone are the yardstick: a known icon must add 80 to this width, an unknown one
  // nothing.
  const float plainWidth = [&] {
    const Bounds ab = BoundsOf(Lay("AB"));
    return ab.right - ab.left;
  }();

  const auto& laid = Lay("A<sprite=0>B");

  ASSERT_EQ(laid.size(), 3u);
  EXPECT_EQ(laid[0].sprite, nullptr);
  EXPECT_EQ(laid[1].sprite, &wide);
  EXPECT_EQ(laid[2].sprite, nullptr);
  EXPECT_FLOAT_EQ(laid[1].rect.height, 40);
  EXPECT_FLOAT_EQ(laid[1].rect.width, 80);
  EXPECT_GT(laid[1].rect.x, laid[0].rect.x + laid[0].rect.width - 1);
  EXPECT_LT(laid[1].rect.x + laid[1].rect.width, laid[2].rect.x + 1);
  const Bounds all = BoundsOf(laid);
  EXPECT_NEAR(all.right - all.left, plainWidth + 80, 1.0f);

  // The set holds one sprite, so index 5 is outside it. This call also refills the buffer `laid`
  // refers to, so the checks on the known icon have to come first.
  EXPECT_EQ(Lay("A<sprite=5>B").size(), 2u) << "an icon the set lacks takes no room";
  const Bounds missing = BoundsOf(quads);
  EXPECT_NEAR(missing.right - missing.left, plainWidth, 1e-3f);
}

TEST_F(TextLayoutTest, EachNewlineStartsALineBelowAtTheSameAlignment) {
  const auto& laid = Lay("A\nA");

  ASSERT_EQ(laid.size(), 2u);
  EXPECT_FLOAT_EQ(laid[1].rect.x, laid[0].rect.x);
  // y grows upwards, so the first line has the larger one. At font size 40 the step must be
  // between 40 and 60 units.
  EXPECT_GT(laid[0].rect.y - laid[1].rect.y, text->fontSize);
  EXPECT_LT(laid[0].rect.y - laid[1].rect.y, 1.5f * text->fontSize);
}

}  // namespace
