/*
 * Serves packed content by way of an index read once at construction. The names from the index,
 * kept sorted in files_, decide what exists and what is listed; only then does a read go to SDL.
 */
#include "host/render/SdlAssetSource.h"

#include <SDL2/SDL_rwops.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace host::render {

SdlAssetSource::SdlAssetSource(std::string root) : root_(std::move(root)) {
  // Calls ReadPacked directly, since Read consults files_, which is still empty here.
  const std::optional<std::string> index = ReadPacked(kIndexFile);
  if (!index) throw std::runtime_error("The packed content at '" + root_ + "' has no list of its files.");
  std::istringstream lines(*index);
  for (std::string line; std::getline(lines, line);) {
    // getline stops at the newline only, so an index with CRLF line ends would leave a carriage
    // return on each name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) files_.push_back(line);
  }
  // The binary search in Exists needs this order.
  std::sort(files_.begin(), files_.end());
}

std::optional<std::string> SdlAssetSource::Read(std::string_view file) const {
  if (!Exists(file)) return std::nullopt;
  return ReadPacked(file);
}

bool SdlAssetSource::Exists(std::string_view file) const {
  return std::binary_search(files_.begin(), files_.end(), file);
}

std::vector<std::string> SdlAssetSource::List(std::string_view folder) const {
  std::vector<std::string> listed;
  for (const std::string& file : files_) {
    if (content::IsUnderFolder(file, folder)) listed.push_back(file);
  }
  return listed;
}

std::optional<std::string> SdlAssetSource::ReadPacked(std::string_view file) const {
  const std::string path = root_ + "/" + std::string(file);
  SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
  // A file that does not open gives nullopt, while an empty one gives an empty string.
  if (stream == nullptr) return std::nullopt;
  std::string bytes;
  char chunk[16384];
  for (std::size_t read; (read = SDL_RWread(stream, chunk, 1, sizeof chunk)) > 0;) bytes.append(chunk, read);
  SDL_RWclose(stream);
  return bytes;
}

}  // namespace host::render
