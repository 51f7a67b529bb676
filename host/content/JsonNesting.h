#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::content {

// What is wrong with the nesting of a JSON text, or nothing: more than `maxDepth` lists and
// objects open at once is refused, with the line and column where the first one too many opens.
// Looked at before the text is parsed, so a hostile file costs neither memory nor stack. Texts
// in quotes are skipped; whether the text is valid JSON is left to the parser.
std::optional<std::string> NestingProblem(std::string_view text, int maxDepth);

}  // namespace host::content
