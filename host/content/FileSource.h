#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::content {

// Whether a content file lies in a folder (any depth); every file lies in "".
bool IsUnderFolder(std::string_view file, std::string_view folder);

// Where content files are read from. Paths are file paths relative to the content folder
// ("levels/Level01.json"), already checked to stay inside it.
class FileSource {
 public:
  virtual ~FileSource() = default;
  // The whole file, or nothing when there is no such file.
  virtual std::optional<std::string> Read(std::string_view file) const = 0;
  virtual bool Exists(std::string_view file) const = 0;
  // Every file under a folder ("" for all), relative to the content folder, sorted.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// The files of a folder on disc.
class FolderSource final : public FileSource {
 public:
  explicit FolderSource(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& Root() const { return root_; }
  std::optional<std::string> Read(std::string_view file) const override;
  bool Exists(std::string_view file) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path root_;
};

// Files held in memory, for tests and the fuzz target.
class MemorySource final : public FileSource {
 public:
  // Every file of `source`, copied, so that a test can replace some of them.
  static std::unique_ptr<MemorySource> CopyOf(const FileSource& source);
  void Set(std::string file, std::string text) { files_[std::move(file)] = std::move(text); }
  std::optional<std::string> Read(std::string_view file) const override;
  bool Exists(std::string_view file) const override { return files_.contains(file); }
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace host::content
