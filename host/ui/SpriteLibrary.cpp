#include "host/ui/SpriteLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "host/Engine.h"
#include "host/platform/Png.h"

namespace host::ui {

namespace {

bool StaysInFolder(const std::filesystem::path& relative) {
  if (relative.empty() || relative.has_root_path()) return false;
  return std::none_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

SpriteLibrary::SpriteLibrary(Engine& engine)
    : engine_(engine), folder_(std::filesystem::path(LANETHROW_CONTENT_DIR) / "sprites") {}

const Sprite* SpriteLibrary::Get(std::string_view name) {
  if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second.get();
  std::string key(name);
  std::unique_ptr<Sprite> sprite = Load(key);
  return sprites_.emplace(std::move(key), std::move(sprite)).first->second.get();
}

std::unique_ptr<Sprite> SpriteLibrary::Load(const std::string& name) const {
  if (!StaysInFolder(name)) {
    engine_.Log().Error(fmt::format("Sprite name '{}' is not a path inside the sprite folder.", name));
    return nullptr;
  }
  const std::filesystem::path path = folder_ / (name + ".png");
  const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
  if (!bytes) {
    engine_.Log().Error(fmt::format("Sprite '{}' could not be read: no file {}.", name, path.string()));
    return nullptr;
  }
  std::optional<Texture2D> picture = DecodePng(*bytes);
  if (!picture) {
    engine_.Log().Error(fmt::format("Sprite '{}' could not be read: {} is not a PNG picture.", name, path.string()));
    return nullptr;
  }
  return std::make_unique<Sprite>(Sprite{name, std::move(*picture)});
}

}  // namespace host::ui
