#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "host/content/Asset.h"
#include "host/platform/Texture2D.h"

namespace host::ui {

// A picture for UI images and inline text icons. Sprites live as long as whatever made them (the sprite
// library keeps its sprites for the engine's life), so a field holding one is a plain pointer.
struct Sprite {
  std::string name;
  Texture2D texture;

  int Width() const { return texture.width; }
  int Height() const { return texture.height; }
};

// The numbered icons a text shows for its `<sprite=N>` tags. Content files list the icons by their
// sprite library names.
class SpriteSet : public Asset {
 public:
  explicit SpriteSet(std::vector<const Sprite*> icons = {}) : sprites(std::move(icons)) {}

  // None for an index outside the set, or for a name the library could not load.
  const Sprite* At(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < sprites.size() ? sprites[static_cast<std::size_t>(index)]
                                                                          : nullptr;
  }

  std::vector<std::string> SpriteNames() const;
  void SetSpriteNames(std::vector<std::string> names);

  std::vector<const Sprite*> sprites;
};

}  // namespace host::ui
