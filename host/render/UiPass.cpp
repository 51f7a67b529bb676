/*
 * Draws the UI as one stream of textured quads in window pixels, over whatever is already in the
 * frame. Draw fetches the ordered graphics, AddImage and AddText turn each into rectangles, and
 * AddQuad moves their corners to the screen and appends them to quads_. The quads are drawn after
 * the whole list has been gathered, so the order of the items decides what covers what.
 */
#include "host/render/UiPass.h"

#include <cstddef>

#include "host/Engine.h"
#include "host/scene/Transform.h"
#include "host/ui/CanvasRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace host::render {

namespace {

// Depth is fixed at 0, so an element's z has no effect on the picture.
constexpr const char* kUiVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition.xy, 0.0, 1.0);
}
)";

constexpr const char* kUiFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace

// Both uniforms are looked up in program_, so it must stay declared before them.
UiPass::UiPass(const GlApi& gl, const FontAtlas& font, SpriteTextures& textures)
    : gl_(gl),
      font_(font),
      textures_(textures),
      program_(gl, kUiVertexShader, kUiFragmentShader),
      projection_(program_.Uniform("uProjection")),
      texture_(program_.Uniform("uTexture")),
      quads_(gl) {}

void UiPass::Draw(Engine& engine, int width, int height) {
  ui::CollectDrawList(engine.Service<ui::CanvasRegistry>(), items_);
  quads_.Clear();
  for (const ui::DrawItem& item : items_) {
    // A graphic that is neither an image nor a text adds nothing.
    if (const auto* image = dynamic_cast<const ui::Image*>(item.graphic)) {
      AddImage(*image, item.alpha);
    } else if (const auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
      AddText(*text, item.alpha);
    }
  }
  if (quads_.Empty()) return;

  // Every quad has the same depth, so the test must be off for later quads to cover earlier ones.
  // It stays off afterwards; a pass that needs it has to enable it.
  gl_.Disable(GL_DEPTH_TEST);
  program_.Use();
  // One unit is one pixel, with the origin at the bottom left: at width 540, x = 270 is the
  // middle.
  const Matrix4x4 projection =
      Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  gl_.UniformMatrix4fv(projection_, 1, GL_FALSE, projection.Data());
  gl_.Uniform1i(texture_, 0);
  quads_.Draw();
}

void UiPass::AddImage(const ui::Image& image, float alpha) {
  image.VisibleParts(imageParts_);
  const GLuint texture = image.sprite != nullptr ? textures_.Of(*image.sprite) : textures_.White();
  Color color = image.color;
  // The item's alpha replaces the image colour's own instead of multiplying it.
  color.a = alpha;
  const Matrix4x4 toScreen = image.Transform().LocalToWorldMatrix();
  // The flip turns a part with y 0 and height 0.25, the picture's lowest quarter, into v0 = 0.75
  // and v1 = 1.
  for (const ui::ImageQuad& quad : imageParts_) {
    // The image's texture coordinates grow upwards; the texture's rows run from the top.
    const QuadUv uv{quad.uv.x, 1.0f - (quad.uv.y + quad.uv.height), quad.uv.x + quad.uv.width, 1.0f - quad.uv.y};
    AddQuad(toScreen, quad.rect, uv, color, texture);
  }
}

void UiPass::AddText(const ui::Text& text, float alpha) {
  // The layout is in the text's own space; the matrix below brings it to the screen, including any
  // scale or rotation.
  layout_.Lay(text, font_, textQuads_);
  const Matrix4x4 toScreen = text.Transform().LocalToWorldMatrix();
  Color glyphColor = text.color;
  glyphColor.a = alpha;
  // Icons keep their own colours.
  const Color spriteColor{1.0f, 1.0f, 1.0f, alpha};
  for (const TextQuad& quad : textQuads_) {
    const QuadUv uv{quad.u0, quad.v0, quad.u1, quad.v1};
    if (quad.sprite != nullptr) {
      // Each change between glyphs and icons switches texture and so starts a new batch.
      AddQuad(toScreen, quad.rect, uv, spriteColor, textures_.Of(*quad.sprite));
    } else {
      AddQuad(toScreen, quad.rect, uv, glyphColor, textures_.Glyphs());
    }
  }
}

void UiPass::AddQuad(const Matrix4x4& toScreen, const ui::Rect& rect, QuadUv uv, Color color, GLuint texture) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  // All four corners are transformed one by one, so a rotated element stays rotated.
  const auto corner = [&](float x, float y) { return toScreen.MultiplyPoint3x4({x, y, 0.0f}); };
  quads_.Add({corner(rect.x, rect.y), corner(rect.x + rect.width, rect.y),
              corner(rect.x + rect.width, rect.y + rect.height), corner(rect.x, rect.y + rect.height)},
             uv, color, texture);
}

}  // namespace host::render
