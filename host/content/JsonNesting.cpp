/*
 * Measures nesting in one pass over the raw characters with a single counter, without building
 * anything or calling itself.
 */
#include "host/content/JsonNesting.h"

#include <fmt/format.h>

namespace host::content {

std::optional<std::string> NestingProblem(std::string_view text, int maxDepth) {
  int depth = 0;
  int line = 1;
  std::size_t lineStart = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inText) {
      if (c == '\\') {
        // Steps over the escaped character, so that the quote in \" does not end the text.
        ++i;
      } else if (c == '"') {
        inText = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inText = true;
        break;
      case '\n':
        ++line;
        lineStart = i + 1;
        break;
      case '[':
      case '{':
        if (++depth > maxDepth) {
          return fmt::format("values are nested deeper than {} levels (line {}, column {})", maxDepth, line,
                             i - lineStart + 1);
        }
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

}  // namespace host::content
