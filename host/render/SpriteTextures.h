#pragma once

#include <unordered_map>

#include "host/render/FontAtlas.h"
#include "host/render/GlObjects.h"
#include "host/ui/Sprite.h"

namespace host::render {

// The textures the passes that draw pictures and text share: one white pixel for plain quads, the
// font's glyphs (coverage as the alpha of white) and each sprite's, made the first time it is
// drawn and kept, so a sprite must outlive them.
class SpriteTextures {
 public:
  SpriteTextures(const GlApi& gl, const FontAtlas& font);

  GLuint White() const { return white_.Id(); }
  GLuint Glyphs() const { return glyphs_.Id(); }
  // The white pixel for a sprite without a picture.
  GLuint Of(const ui::Sprite& sprite);

 private:
  const GlApi& gl_;
  Texture white_;
  Texture glyphs_;
  std::unordered_map<const ui::Sprite*, Texture> sprites_;
};

}  // namespace host::render
