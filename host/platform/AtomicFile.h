#pragma once

#include <filesystem>
#include <string_view>

namespace host {

// Replaces the file at `path` with `content` so that a crash or power cut at any moment leaves
// either the old file or the new one, never a torn mix: the text goes to a temporary file beside
// it, is flushed to disc, renamed over the file, and the folder is flushed. Throws
// std::filesystem::filesystem_error on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

// The temporary file a write of `path` uses; one left by an interrupted write is never a save.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace host
