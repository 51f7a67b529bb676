/*
 * Replaces a file by filling a temporary one and renaming it over the target; the order of steps
 * matters.
 */
#include "host/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "host/platform/FileDescriptor.h"

namespace host {

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  // Appends to the whole name, so save.json becomes save.json.tmp in the same folder, as rename
  // cannot cross file systems.
  temporary += ".tmp";
  return temporary;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  {
    FileDescriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file.Get() < 0) ThrowFileError("cannot create", temporary);
    WriteAll(file.Get(), content, temporary);
    // Without this flush before the rename, a power cut could leave the new name on incomplete
    // data.
    if (::fsync(file.Get()) != 0) ThrowFileError("cannot flush", temporary);
    if (!file.Close()) ThrowFileError("cannot close", temporary);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowFileError("cannot replace", path);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  FileDescriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.Get() >= 0) ::fsync(directory.Get());
}

}  // namespace host
