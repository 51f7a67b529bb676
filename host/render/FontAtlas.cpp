/*
 * Bakes the characters of a fixed list of ranges into one coverage picture, then answers lookups
 * by code point. The constructor does all the font work and throws on failure; lookups change
 * nothing. Packing and lookup both walk kRanges in order, so a glyph's index is its offset in its
 * range plus the sizes of the ranges before it.
 */
#include "host/render/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <stdexcept>

namespace host::render {

FontAtlas::FontAtlas(std::string_view fontBytes, const std::string& fontName, float emPixels)
    : emPixels_(emPixels), coverage_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize) {
  const std::vector<unsigned char> font(fontBytes.begin(), fontBytes.end());
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(font.data(), 0);
  if (offset < 0 || stbtt_InitFont(&info, font.data(), offset) == 0) {
    throw std::runtime_error("The file " + fontName + " is not a TrueType font.");
  }
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, emPixels);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;
  lineGap_ = static_cast<float>(lineGap) * scale;

  std::size_t glyphCount = 0;
  for (const Range& range : kRanges) glyphCount += static_cast<std::size_t>(range.count);
  // Sized once up front, because each pack range keeps a pointer into it.
  std::vector<stbtt_packedchar> packed(glyphCount);
  std::vector<stbtt_pack_range> ranges;
  std::size_t first = 0;
  for (const Range& range : kRanges) {
    stbtt_pack_range& packRange = ranges.emplace_back();
    // STBTT_POINT_SIZE makes the size count per em, matching the scale used for the line metrics
    // above.
    packRange.font_size = STBTT_POINT_SIZE(emPixels);
    packRange.first_unicode_codepoint_in_range = static_cast<int>(range.first);
    packRange.num_chars = range.count;
    packRange.chardata_for_range = packed.data() + first;
    first += static_cast<std::size_t>(range.count);
  }
  stbtt_pack_context context;
  if (stbtt_PackBegin(&context, coverage_.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr) == 0) {
    throw std::runtime_error("Cannot start baking the font.");
  }
  const int fitted = stbtt_PackFontRanges(&context, font.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&context);
  if (fitted == 0) throw std::runtime_error("The glyphs of " + fontName + " do not fit the atlas.");

  constexpr float texel = 1.0f / kAtlasSize;
  glyphs_.reserve(glyphCount);
  for (const stbtt_packedchar& c : packed) {
    // stb measures y downwards from the baseline, so the signs flip and top and bottom swap: yoff
    // -10 and yoff2 2 give top 10 and bottom -2.
    glyphs_.push_back(
        {c.xoff, -c.yoff2, c.xoff2, -c.yoff, c.x0 * texel, c.y0 * texel, c.x1 * texel, c.y1 * texel, c.xadvance});
  }
}

const Glyph& FontAtlas::GlyphOf(char32_t codePoint) const {
  std::size_t first = 0;
  for (const Range& range : kRanges) {
    if (codePoint >= range.first && codePoint < range.first + static_cast<char32_t>(range.count)) {
      // U+0410 lies 16 into the third range, so its index is 95 + 96 + 16 = 207.
      return glyphs_[first + (codePoint - range.first)];
    }
    first += static_cast<std::size_t>(range.count);
  }
  // '?' lies in the first range, so this recursion ends after one step.
  return GlyphOf(U'?');
}

}  // namespace host::render
