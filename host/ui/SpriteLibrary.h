#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/content/FileSource.h"
#include "host/ui/Sprite.h"

namespace host {
class Engine;
}

namespace host::ui {

// The sprites of a run, read from PNG files of a folder (by default the "sprites" folder of the content) on
// first request and kept until the engine ends. A sprite's name is its file's path in the folder without ".png".
// The folder is on disc, or one of a content source's (packed content, read through SDL).
class SpriteLibrary {
 public:
  explicit SpriteLibrary(Engine& engine);

  // None, with an error in the log the first time, when the name leaves the folder or the file is missing or
  // not a PNG picture.
  const Sprite* Get(std::string_view name);

  // Both apply to sprites not requested yet.
  void SetFolder(const std::filesystem::path& folder);
  // The folder `folder` of `source`, which must outlive the library's use of it.
  void SetSource(const content::FileSource& source, std::string folder);

 private:
  std::unique_ptr<Sprite> Load(const std::string& name) const;
  std::string Where(const std::string& file) const;

  Engine& engine_;
  std::unique_ptr<content::FolderSource> ownSource_;
  const content::FileSource* source_ = nullptr;
  std::string folder_;                                                   // in the source, "" for its root
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // none for a name that failed
};

}  // namespace host::ui
