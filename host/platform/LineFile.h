#pragma once

#include <filesystem>
#include <string_view>

namespace host {

// Adds `line` and a line break at the end of the text file at `path`, making the file and its
// folders when missing. A last line left unfinished by an interrupted write is ended first, so
// the new line never runs into it. Throws std::filesystem::filesystem_error on failure.
void AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace host
