/*
 * Wraps POSIX open, write and close, turning write failures into exceptions.
 */
#include "host/platform/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace host {

FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags, mode_t mode)
    : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

// Clears the field before closing, so the destructor cannot close the same number again, even
// after an error.
bool FileDescriptor::Close() { return ::close(std::exchange(fd_, -1)) == 0; }

void ThrowFileError(const char* what, const std::filesystem::path& path) {
  // Reads errno, so call it before anything else can overwrite it.
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

void WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowFileError("cannot write", path);
    }
    // A write may be short: if 4 of 10 bytes went out, the loop goes on with the other 6.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace host
