#pragma once

#include <vector>

#include "host/math/Color.h"
#include "host/math/Matrix4x4.h"
#include "host/render/FontAtlas.h"
#include "host/render/GlObjects.h"
#include "host/render/ShaderProgram.h"
#include "host/render/SpriteTextures.h"
#include "host/render/TextLayout.h"
#include "host/render/TexturedQuads.h"
#include "host/ui/DrawList.h"
#include "host/ui/Image.h"
#include "host/ui/Sprite.h"

namespace host {
class Engine;
}

namespace host::ui {
class Image;
class Text;
}  // namespace host::ui

namespace host::render {

// Draws the UI overlay of an engine in the host UI's drawing order: images (colour, sprite, fill) and texts (the
// bundled font with inline sprites), each at its graphic's alpha under its canvas groups.
class UiPass {
 public:
  UiPass(const GlApi& gl, const FontAtlas& font, SpriteTextures& textures);

  void Draw(Engine& engine, int width, int height);

 private:
  void AddImage(const ui::Image& image, float alpha);
  void AddText(const ui::Text& text, float alpha);
  // A rectangle of an element's own space, placed on the screen by its transform.
  void AddQuad(const Matrix4x4& toScreen, const ui::Rect& rect, QuadUv uv, Color color, GLuint texture);

  const GlApi& gl_;
  const FontAtlas& font_;
  SpriteTextures& textures_;
  ShaderProgram program_;
  GLint projection_;
  GLint texture_;
  TexturedQuads quads_;
  TextLayout layout_;
  std::vector<ui::DrawItem> items_;
  std::vector<TextQuad> textQuads_;
  std::vector<ui::ImageQuad> imageParts_;  // reused by every image
};

}  // namespace host::render
