#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace host {

// An open POSIX file, closed with its owner.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags, mode_t mode = 0);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  // Negative when the open failed (errno tells why).
  int Get() const { return fd_; }
  bool Close();

 private:
  int fd_;
};

// Throws std::filesystem::filesystem_error carrying errno.
[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path);

// Writes all of `content`, going on after interrupted writes; throws on failure.
void WriteAll(int fd, std::string_view content, const std::filesystem::path& path);

}  // namespace host
