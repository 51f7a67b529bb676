#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/FileSource.h"

namespace host::render {

// Content packed with the app, read through SDL's RWops: on Android the package's assets, which
// only SDL can open; elsewhere any folder. A package cannot be listed, so the packer writes the
// list of its files, one content path a line, to kIndexFile at the content's root.
class SdlAssetSource final : public content::FileSource {
 public:
  static constexpr std::string_view kIndexFile = "files.txt";

  // `root` is where the content starts as SDL opens files: "content" inside an Android package, a
  // folder path elsewhere. Throws std::runtime_error when there is no index to read there.
  explicit SdlAssetSource(std::string root);

  std::optional<std::string> Read(std::string_view file) const override;
  bool Exists(std::string_view file) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::optional<std::string> ReadPacked(std::string_view file) const;

  std::string root_;
  std::vector<std::string> files_;  // sorted
};

}  // namespace host::render
