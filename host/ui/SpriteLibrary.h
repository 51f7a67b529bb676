#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/ui/Sprite.h"

namespace host {
class Engine;
}

namespace host::ui {

// The sprites of a run, read from PNG files of a folder (by default the "sprites" folder of the content) on
// first request and kept until the engine ends. A sprite's name is its file's path in the folder without ".png".
class SpriteLibrary {
 public:
  explicit SpriteLibrary(Engine& engine);

  // None, with an error in the log the first time, when the name leaves the folder or the file is missing or
  // not a PNG picture.
  const Sprite* Get(std::string_view name);

  const std::filesystem::path& Folder() const { return folder_; }
  // Applies to sprites not requested yet.
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

 private:
  std::unique_ptr<Sprite> Load(const std::string& name) const;

  Engine& engine_;
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // none for a name that failed
};

}  // namespace host::ui
