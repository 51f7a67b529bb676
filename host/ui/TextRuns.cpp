/*
 * Scans a string for '<' and splits it into character runs and sprite runs, which follow one
 * another in order and together cover the whole string.
 */
#include "host/ui/TextRuns.h"

#include <charconv>
#include <utility>

namespace host::ui {

namespace {

constexpr std::string_view kSpriteTagStart = "<sprite=";

// The index and length of a well-formed sprite tag at the start of `text`; a length of 0 when there is none.
std::pair<int, std::size_t> SpriteTagAt(std::string_view text) {
  if (!text.starts_with(kSpriteTagStart)) return {-1, 0};
  const std::size_t close = text.find('>', kSpriteTagStart.size());
  if (close == std::string_view::npos || close == kSpriteTagStart.size()) return {-1, 0};
  const char* first = text.data() + kSpriteTagStart.size();
  const char* last = text.data() + close;
  int index = 0;
  const auto [end, error] = std::from_chars(first, last, index);
  // The number must fill the tag up to '>', so "3x" is refused, as is one too large for an int;
  // from_chars accepts a minus sign, hence the separate test.
  if (error != std::errc{} || end != last || *first == '-') return {-1, 0};
  return {index, close + 1};
}

}  // namespace

void ParseTextRuns(std::string_view text, std::vector<TextRun>& runs) {
  runs.clear();
  std::size_t charactersStart = 0;
  const auto endCharacters = [&](std::size_t at) {
    if (at > charactersStart) runs.push_back({TextRunKind::Characters, charactersStart, at - charactersStart, -1});
  };
  // "ab<sprite=3>c" gives characters at 0 of length 2, icon 3 at 2 of length 10, and characters at
  // 12 of length 1.
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const auto [index, length] = SpriteTagAt(text.substr(at));
    if (length == 0) continue;
    endCharacters(at);
    runs.push_back({TextRunKind::Sprite, at, length, index});
    charactersStart = at + length;
    // The loop searches from at + 1, so this lets it find a tag that follows directly.
    at = charactersStart - 1;
  }
  endCharacters(text.size());
}

}  // namespace host::ui
