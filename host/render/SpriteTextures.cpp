/*
 * Supplies texture names to the drawing passes: two made up front, the others on first request and
 * cached by the sprite's address. Later changes to a cached sprite's pixels do not reach its
 * texture.
 */
#include "host/render/SpriteTextures.h"

#include <cstdint>

namespace host::render {

namespace {

constexpr std::uint8_t kWhitePixel[] = {255, 255, 255, 255};

Texture MakeGlyphTexture(const GlApi& gl, const FontAtlas& font) {
  // The swizzle calls below act on whichever texture is bound, so they rely on MakeTexture leaving
  // the new one bound. Sampling then yields (1, 1, 1, coverage).
  Texture texture = MakeTexture(gl, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, GL_RED, font.Coverage().data());
  // Coverage becomes the alpha of white, so glyphs take the text's colour like any other quad.
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  return texture;
}

}  // namespace

SpriteTextures::SpriteTextures(const GlApi& gl, const FontAtlas& font)
    : gl_(gl), white_(MakeTexture(gl, 1, 1, GL_RGBA, kWhitePixel)), glyphs_(MakeGlyphTexture(gl, font)) {}

GLuint SpriteTextures::Of(const ui::Sprite& sprite) {
  if (const auto found = sprites_.find(&sprite); found != sprites_.end()) return found->second.Id();
  // This answer is not cached, so a sprite that gains a picture later still gets its own texture.
  if (sprite.Width() <= 0 || sprite.Height() <= 0) return white_.Id();
  const Texture& made =
      sprites_.emplace(&sprite, MakeTexture(gl_, sprite.Width(), sprite.Height(), GL_RGBA, sprite.texture.rgba.data()))
          .first->second;
  return made.Id();
}

}  // namespace host::render
