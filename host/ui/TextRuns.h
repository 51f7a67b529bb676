#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace host::ui {

enum class TextRunKind { Characters, Sprite };

// A stretch of a text: characters at [start, start + length) of the string, or one `<sprite=N>` icon.
struct TextRun {
  TextRunKind kind = TextRunKind::Characters;
  std::size_t start = 0;
  std::size_t length = 0;
  int spriteIndex = -1;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a text at its `<sprite=N>` tags (N in decimal digits); anything else, malformed tags included, is
// characters. Reuses the storage of `runs`.
void ParseTextRuns(std::string_view text, std::vector<TextRun>& runs);

}  // namespace host::ui
