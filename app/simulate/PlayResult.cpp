/*
 * Writes a play's result as one line of words and reads it back. Both directions rely on the same
 * 16 words in the same places, so a change to one needs the same change in the other.
 */
#include "app/simulate/PlayResult.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace {

// The words are views into `line` and live no longer than its text. Several spaces in a row
// separate like one.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const std::size_t end = line.find(' ');
    words.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
  return words;
}

template <class T>
bool ReadNumber(std::string_view word, T& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The number must fill the whole word: "12x" stops at the x and is refused.
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string FormatPlayLine(const PlayResult& play) {
  return fmt::format("play level {} seed {} {} frames {} coins {} thrown {} hits {} health {}", play.level, play.seed,
                     play.won ? "won" : "lost", play.frames, play.coinsEarned, play.thrown, play.hits,
                     play.healthLeft);
}

std::optional<PlayResult> ParsePlayLine(std::string_view line) {
  const std::vector<std::string_view> w = Words(line);
  // The count is checked first, which makes the fixed positions after it valid to read.
  if (w.size() != 16 || w[0] != "play" || w[1] != "level" || w[3] != "seed" || (w[5] != "won" && w[5] != "lost") ||
      w[6] != "frames" || w[8] != "coins" || w[10] != "thrown" || w[12] != "hits" || w[14] != "health") {
    return std::nullopt;
  }
  PlayResult play;
  play.won = w[5] == "won";
  if (!ReadNumber(w[2], play.level) || !ReadNumber(w[4], play.seed) || !ReadNumber(w[7], play.frames) ||
      !ReadNumber(w[9], play.coinsEarned) || !ReadNumber(w[11], play.thrown) || !ReadNumber(w[13], play.hits) ||
      !ReadNumber(w[15], play.healthLeft)) {
    return std::nullopt;
  }
  return play;
}
