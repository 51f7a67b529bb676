/*
 * Converts between UTF-16 code units and a UTF-8 form that can also carry lone surrogates.
 * Decoding checks each sequence and hands its code point on as one or two units; encoding joins
 * surrogate pairs first and then writes one to four bytes. Damaged bytes become replacement
 * characters and do not stop the decoding.
 */
#include "game/persistence/Utf16Text.h"

#include <cstdint>

namespace Tallowick::Strongbox {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendCodePoint(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Above 0xFFFF the value is split into a pair: 0x1F600 less 0x10000 is 0xF600, which gives 0xD83D
// and 0xDE00.
void AppendUnits(std::u16string& out, char32_t point) {
  if (point < 0x10000) {
    out += static_cast<char16_t>(point);
  } else {
    point -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (point >> 10));
    out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
  }
}
}  // namespace

std::u16string DecodeUtf8Units(std::string_view bytes) {
  std::u16string units;
  // Enough for any input, since no sequence yields more units than it has bytes.
  units.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      length = 1;
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      point = lead & 0x1F;
      minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0F;
      minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07;
      minimum = 0x10000;
    }
    // Length stays 0 for a byte that cannot start a sequence. The bounds test keeps the loop below
    // from reading past the end of a cut-off one.
    bool valid = length != 0 && i + length <= bytes.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      valid = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    // The minimum refuses overlong forms, such as C0 80 for zero. Surrogate values pass on
    // purpose, because lone ones are stored as three bytes.
    valid = valid && point >= minimum && point <= 0x10FFFF;
    if (valid) {
      AppendUnits(units, point);
      i += length;
    } else {
      units += kReplacement;
      // Only one byte is skipped, so a valid sequence right after the damage is still found; a
      // cut-off E2 82 gives two replacements.
      ++i;
    }
  }
  return units;
}

std::string EncodeUtf8Units(std::u16string_view units) {
  std::string bytes;
  bytes.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendCodePoint(bytes, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      // A surrogate without its partner lands here and takes the three-byte form.
      AppendCodePoint(bytes, unit);
    }
  }
  return bytes;
}

}  // namespace Tallowick::Strongbox
