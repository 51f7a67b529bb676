/*
 * Converts between content paths and file names by adding or cutting the extension, and looks for
 * faults in a path's text alone, without touching the disk. The conversions do not test the path
 * themselves, so ContentPathProblem has to be asked first.
 */
#include "host/content/ContentPath.h"

namespace host::content {

namespace {
constexpr std::string_view kExtension = ".json";
}  // namespace

std::optional<std::string> ContentPathProblem(std::string_view path) {
  const std::string quoted = "'" + std::string(path) + "'";
  if (path.empty()) return "the path is empty";
  if (path.front() == '/') return "the absolute path " + quoted + " is not allowed; paths are relative to content/";
  for (const char c : path) {
    // Without the cast, bytes above 0x7F could be negative and pass for control characters.
    if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) {
      return "the path " + quoted + " holds a character that is not allowed ('\\', ':' or a control character)";
    }
  }
  std::size_t start = 0;
  // Running up to and including the size catches a trailing slash: "levels/" has size 7, the
  // second round starts at 7 and finds an empty segment.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty()) return "the path " + quoted + " has an empty folder name";
    if (segment == "." || segment == "..") return "the path " + quoted + " may not use '.' or '..'";
    start = end + 1;
  }
  return std::nullopt;
}

std::string FileOfContentPath(std::string_view path) { return std::string(path) + std::string(kExtension); }

std::optional<std::string> ContentPathOfFile(std::string_view file) {
  if (file.size() <= kExtension.size() || !file.ends_with(kExtension)) return std::nullopt;
  return std::string(file.substr(0, file.size() - kExtension.size()));
}

std::string_view NameOfContentPath(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace host::content
