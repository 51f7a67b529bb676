#include "host/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace host {

namespace {
[[noreturn]] void Fail(const char* what, const std::filesystem::path& path) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
      : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view content, const std::filesystem::path& path) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}
}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  {
    FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file.Get() < 0) Fail("cannot create", temporary);
    WriteAll(file.Get(), content, temporary);
    if (::fsync(file.Get()) != 0) Fail("cannot flush", temporary);
    if (!file.Close()) Fail("cannot close", temporary);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot replace", path);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  FileDescriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.Get() >= 0) ::fsync(directory.Get());
}

}  // namespace host
