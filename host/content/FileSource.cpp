/*
 * Implements the two content sources, one over a folder on disc and one over a map in memory, so
 * that both answer alike: paths use '/', lists are sorted, and a missing file gives nothing.
 * CopyOf joins them by listing a source and reading each listed file into a new map.
 */
#include "host/content/FileSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace host::content {

bool IsUnderFolder(std::string_view file, std::string_view folder) {
  // The character after the folder name must be '/': "levels/a.json" lies in "levels", while
  // "levels2/a.json" starts with the same text but has '2' there.
  return folder.empty() || (file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/');
}

std::optional<std::string> FolderSource::Read(std::string_view file) const {
  const std::filesystem::path path = root_ / std::filesystem::path(file);
  std::error_code error;
  // With the error code a failed lookup counts as no file instead of throwing; a folder of that
  // name gives nothing too.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

bool FolderSource::Exists(std::string_view file) const {
  std::error_code error;
  return std::filesystem::is_regular_file(root_ / std::filesystem::path(file), error);
}

std::vector<std::string> FolderSource::List(std::string_view folder) const {
  std::vector<std::string> files;
  const std::filesystem::path start = root_ / std::filesystem::path(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(start, error)) return files;
  // An error while walking ends the loop, and the files found so far are returned.
  for (auto it = std::filesystem::recursive_directory_iterator(start, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(std::filesystem::relative(it->path(), root_).generic_string());
  }
  // Directory iteration has no promised order, so the sort is what makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::unique_ptr<MemorySource> MemorySource::CopyOf(const FileSource& source) {
  auto copy = std::make_unique<MemorySource>();
  for (const std::string& file : source.List("")) {
    // A file that can no longer be read since it was listed is left out of the copy.
    if (std::optional<std::string> text = source.Read(file)) copy->Set(file, std::move(*text));
  }
  return copy;
}

std::optional<std::string> MemorySource::Read(std::string_view file) const {
  const auto it = files_.find(file);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> MemorySource::List(std::string_view folder) const {
  std::vector<std::string> files;
  for (const auto& [file, text] : files_) {
    // The map is ordered by file name, so the result needs no sort.
    if (IsUnderFolder(file, folder)) files.push_back(file);
  }
  return files;
}

}  // namespace host::content
