#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

// The numbered icons a text shows for its `<sprite=N>` tags.
struct SpriteSet {
  std::string name;
  std::vector<const Sprite*> sprites;

  // None for an index outside the set.
  const Sprite* At(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < sprites.size() ? sprites[static_cast<std::size_t>(index)]
                                                                          : nullptr;
  }
};

}  // namespace host::ui
