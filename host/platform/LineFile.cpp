/*
 * Appends one line to a text file with a single write, first checking the file's last byte to see
 * whether an earlier line lacks its line break.
 */
#include "host/platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/platform/FileDescriptor.h"

namespace host {

namespace {
bool EndsInsideALine(int fd, const std::filesystem::path& path) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) ThrowFileError("cannot read the size of", path);
  // An empty file has no last byte, and the read below would start at offset -1.
  if (status.st_size == 0) return false;
  char last = '\n';
  if (::pread(fd, &last, 1, status.st_size - 1) != 1) ThrowFileError("cannot read", path);
  return last != '\n';
}
}  // namespace

void AppendLine(const std::filesystem::path& path, std::string_view line) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  FileDescriptor file(path, O_RDWR | O_APPEND | O_CREAT, 0644);
  if (file.Get() < 0) ThrowFileError("cannot open", path);
  std::string text;
  // Room for both breaks: appending "c" to a file ending in "b" writes "\nc\n".
  text.reserve(line.size() + 2);
  if (EndsInsideALine(file.Get(), path)) text += '\n';
  text += line;
  text += '\n';
  // The whole line goes in one write, so another append cannot split it.
  WriteAll(file.Get(), text, path);
  if (!file.Close()) ThrowFileError("cannot close", path);
}

}  // namespace host
