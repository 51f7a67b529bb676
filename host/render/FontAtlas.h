#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host::render {

// Where a glyph sits and which part of the atlas shows it: the box from the pen on the baseline, y up, in pixels
// of the baked size; the atlas part with v from the top row.
struct Glyph {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  float advance = 0.0f;
};

// A TrueType font baked once, at one size, into a coverage atlas: ASCII, Latin-1, Cyrillic (U+0400 to U+04FF)
// and the dashes, quotes and ellipsis of general punctuation (U+2010 to U+2027).
class FontAtlas {
 public:
  static constexpr int kAtlasSize = 1024;

  // The font file's bytes, named in errors. Throws std::runtime_error when they are no TrueType font or
  // its glyphs do not fit the atlas.
  FontAtlas(std::string_view fontBytes, const std::string& fontName, float emPixels);

  // A character outside the baked ranges shows as '?'.
  const Glyph& GlyphOf(char32_t codePoint) const;
  // Pixels of the baked size per em, and the line's extent above and below the baseline (descent is negative).
  float EmPixels() const { return emPixels_; }
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }
  float LineGap() const { return lineGap_; }
  // kAtlasSize squared, one byte a pixel, rows from the top.
  const std::vector<std::uint8_t>& Coverage() const { return coverage_; }

 private:
  struct Range {
    char32_t first;
    int count;
  };
  static constexpr Range kRanges[] = {{U' ', 95}, {U'\u00A0', 96}, {U'\u0400', 256}, {U'\u2010', 24}};

  float emPixels_;
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float lineGap_ = 0.0f;
  std::vector<Glyph> glyphs_;  // the ranges one after another
  std::vector<std::uint8_t> coverage_;
};

}  // namespace host::render
