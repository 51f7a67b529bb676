#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

// A folder of this process's own under `root`, removed with everything in it; benchmarks keep
// their saves and analytics there, never in the player's data folder.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& root = std::filesystem::temp_directory_path())
      : path_(root / ("lanethrow-bench-" + std::to_string(::getpid()))) {}
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bench
