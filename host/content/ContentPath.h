#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host::content {

// A content path names a file under the content folder, relative to it, with '/' between folders
// and without the ".json" extension: "levels/Level01" is content/levels/Level01.json. Paths come
// from data files, so one that could leave the folder (absolute, "..", empty segments) is refused.

// What is wrong with the path, or nothing when it is a safe content path.
std::optional<std::string> ContentPathProblem(std::string_view path);

// The file of a content path, relative to the content folder.
std::string FileOfContentPath(std::string_view path);

// The content path of a file relative to the content folder, or nothing for a file that is not
// a JSON content file.
std::optional<std::string> ContentPathOfFile(std::string_view file);

// The last segment: "levels/Level01" is named "Level01".
std::string_view NameOfContentPath(std::string_view path);

}  // namespace host::content
