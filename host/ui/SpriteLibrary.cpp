/*
 * Loads pictures by name on first request and hands out pointers to the cached sprites. Get looks
 * in the map; on a miss Load checks the name, reads the bytes from the current source, decodes
 * them and logs a failure. The source is either a disc folder owned here or one borrowed from the
 * caller.
 */
#include "host/ui/SpriteLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "host/Engine.h"
#include "host/platform/Png.h"

namespace host::ui {

namespace {

// Looks at whole path parts: "a/../b" is refused although it ends up inside, while "a..b" passes.
bool StaysInFolder(const std::filesystem::path& relative) {
  if (relative.empty() || relative.has_root_path()) return false;
  return std::none_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

SpriteLibrary::SpriteLibrary(Engine& engine) : engine_(engine) {
  SetFolder(std::filesystem::path(LANETHROW_CONTENT_DIR) / "sprites");
}

void SpriteLibrary::SetFolder(const std::filesystem::path& folder) {
  ownSource_ = std::make_unique<content::FolderSource>(folder);
  source_ = ownSource_.get();
  // The folder source is already rooted at the folder, so a leftover prefix would point at the
  // wrong files.
  folder_.clear();
}

void SpriteLibrary::SetSource(const content::FileSource& source, std::string folder) {
  source_ = &source;
  folder_ = std::move(folder);
  ownSource_.reset();
}

const Sprite* SpriteLibrary::Get(std::string_view name) {
  if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second.get();
  std::string key(name);
  std::unique_ptr<Sprite> sprite = Load(key);
  // A null result is stored as well, so a name that failed stays failed even after the source is
  // changed.
  return sprites_.emplace(std::move(key), std::move(sprite)).first->second.get();
}

std::unique_ptr<Sprite> SpriteLibrary::Load(const std::string& name) const {
  if (!StaysInFolder(name)) {
    engine_.Log().Error(fmt::format("Sprite name '{}' is not a path inside the sprite folder.", name));
    return nullptr;
  }
  // Folder "ui" and name "icons/star" give "ui/icons/star.png".
  const std::string file = (folder_.empty() ? "" : folder_ + "/") + name + ".png";
  const std::optional<std::string> bytes = source_->Read(file);
  if (!bytes) {
    engine_.Log().Error(fmt::format("Sprite '{}' could not be read: no file {}.", name, Where(file)));
    return nullptr;
  }
  std::optional<Texture2D> picture =
      DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
  if (!picture) {
    engine_.Log().Error(fmt::format("Sprite '{}' could not be read: {} is not a PNG picture.", name, Where(file)));
    return nullptr;
  }
  return std::make_unique<Sprite>(Sprite{name, std::move(*picture)});
}

// A file on disc by its path, as a player would look for it.
std::string SpriteLibrary::Where(const std::string& file) const {
  const auto* folder = dynamic_cast<const content::FolderSource*>(source_);
  return folder != nullptr ? (folder->Root() / file).string() : file;
}

}  // namespace host::ui
