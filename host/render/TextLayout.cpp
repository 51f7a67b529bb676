/*
 * Turns a text's runs into positioned quads in two walks over the same glyphs and sprites. The
 * first walk measures each line's width, which the alignment needs before anything can be placed;
 * the second places the quads. Both go through Walk, so line breaks and pen positions agree
 * between them.
 */
#include "host/render/TextLayout.h"

#include <algorithm>

#include "host/render/FontAtlas.h"
#include "host/render/Utf8.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace host::render {

namespace {

// Where an alignment puts the text: 0 at the left or bottom of the rectangle, 1 at the right or top.
struct Anchor {
  float x;
  float y;
};

Anchor AnchorOf(ui::TextAlignment alignment) {
  switch (alignment) {
    case ui::TextAlignment::TopLeft:
      return {0.0f, 1.0f};
    case ui::TextAlignment::Top:
      return {0.5f, 1.0f};
    case ui::TextAlignment::TopRight:
      return {1.0f, 1.0f};
    case ui::TextAlignment::Left:
      return {0.0f, 0.5f};
    case ui::TextAlignment::Center:
      return {0.5f, 0.5f};
    case ui::TextAlignment::Right:
      return {1.0f, 0.5f};
    case ui::TextAlignment::BottomLeft:
      return {0.0f, 0.0f};
    case ui::TextAlignment::Bottom:
      return {0.5f, 0.0f};
    case ui::TextAlignment::BottomRight:
      return {1.0f, 0.0f};
  }
  // Reached only by a value outside the enumerators above, which is laid out as top left.
  return {0.0f, 1.0f};
}

float SpriteWidth(const ui::Sprite& sprite, float height) {
  // The check avoids dividing by zero: a sprite without height takes no room. A 64 by 32 picture
  // at height 20 is 40 wide.
  return sprite.Height() > 0 ? height * static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height()) : 0.0f;
}

// Calls place(line, penX, glyph, sprite, advance) for each glyph or sprite, in order.
template <class Place>
void Walk(const ui::Text& text, const FontAtlas& font, float scale, Place place) {
  // Line and pen carry on across runs, so a change of run does not start a new line.
  int line = 0;
  float pen = 0.0f;
  for (const ui::TextRun& run : text.Runs()) {
    if (run.kind == ui::TextRunKind::Sprite) {
      if (const ui::Sprite* sprite = text.SpriteOf(run)) {
        const float width = SpriteWidth(*sprite, text.fontSize);
        place(line, pen, nullptr, sprite, width);
        pen += width;
      }
      continue;
    }
    const std::string_view characters = text.Characters(run);
    for (std::size_t at = 0; at < characters.size();) {
      const char32_t codePoint = DecodeUtf8(characters, at);
      if (codePoint == U'\n') {
        // A line break moves the pen without calling place, so a trailing '\n' adds no measured
        // line.
        ++line;
        pen = 0.0f;
        continue;
      }
      const Glyph& glyph = font.GlyphOf(codePoint);
      place(line, pen, &glyph, nullptr, glyph.advance * scale);
      pen += glyph.advance * scale;
    }
  }
}

}  // namespace

void TextLayout::Lay(const ui::Text& text, const FontAtlas& font, std::vector<TextQuad>& quads) {
  quads.clear();
  const float scale = text.fontSize / font.EmPixels();
  // Starting with one line keeps size() - 1 at zero for an empty text instead of wrapping round.
  lineWidths_.assign(1, 0.0f);
  Walk(text, font, scale, [&](int line, float pen, const Glyph*, const ui::Sprite*, float advance) {
    // Lines without glyphs are never reported, so the list may grow by several at once: "a\n\nb"
    // takes it from 1 to 3, with width 0 in the middle.
    if (static_cast<std::size_t>(line) >= lineWidths_.size()) lineWidths_.resize(static_cast<std::size_t>(line) + 1);
    // Each call overwrites the last, so the line's final glyph or sprite leaves the full width.
    lineWidths_[static_cast<std::size_t>(line)] = pen + advance;
  });

  const ui::Rect rect = text.RectTransform().Rect();
  const Anchor anchor = AnchorOf(text.alignment);
  const float ascent = font.Ascent() * scale;
  const float descent = font.Descent() * scale;
  // Descent is subtracted because it is negative below the baseline. With ascent 8, descent -2 and
  // gap 1, lines are 11 apart and three of them fill 10 + 2 * 11 = 32, as no gap follows the last.
  const float lineHeight = ascent - descent + font.LineGap() * scale;
  const float blockHeight = ascent - descent + lineHeight * static_cast<float>(lineWidths_.size() - 1);
  // For a rectangle from 0 to 100 and a block 40 high, the top lies at 100 for top alignment, 70
  // for middle and 40 for bottom. A block taller than the rectangle spills over; nothing is
  // clipped.
  const float blockTop = rect.y + anchor.y * rect.height + (1.0f - anchor.y) * blockHeight;

  Walk(text, font, scale, [&](int line, float pen, const Glyph* glyph, const ui::Sprite* sprite, float advance) {
    const float lineWidth = lineWidths_[static_cast<std::size_t>(line)];
    const float x = rect.x + anchor.x * (rect.width - lineWidth) + pen;
    const float baseline = blockTop - ascent - lineHeight * static_cast<float>(line);
    if (sprite != nullptr) {
      const float middle = baseline + (ascent + descent) * 0.5f;
      quads.push_back({{x, middle - text.fontSize * 0.5f, advance, text.fontSize}, 0.0f, 0.0f, 1.0f, 1.0f, sprite});
      return;
    }
    // Glyphs without area, such as a space, need no quad; Walk has already counted their advance.
    if (glyph->right <= glyph->left || glyph->top <= glyph->bottom) return;
    quads.push_back({{x + glyph->left * scale, baseline + glyph->bottom * scale, (glyph->right - glyph->left) * scale,
                      (glyph->top - glyph->bottom) * scale},
                     glyph->u0,
                     glyph->v0,
                     glyph->u1,
                     glyph->v1,
                     nullptr});
  });
}

}  // namespace host::render
