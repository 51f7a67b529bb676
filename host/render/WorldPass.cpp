/*
 * Draws the see-through sprites and texts of the world from the farthest to the nearest. Draw
 * gathers both kinds into one list with their depths, sorts it, and has AddSprite and AddText
 * append quads in that order to quads_, which draws them at once. Blending is not set here, so it
 * must already suit transparency. The eye's right and up vectors orient the quads.
 */
#include "host/render/WorldPass.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/core/EnabledComponents.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/WorldText.h"
#include "host/render/Utf8.h"
#include "host/scene/Transform.h"
#include "host/ui/Sprite.h"

namespace host::render {

namespace {

constexpr const char* kWorldVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Fully transparent fragments are dropped, so the empty parts of a picture touch nothing.
constexpr const char* kWorldFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  if (color.a <= 0.0) discard;
  fragColor = color;
}
)";

}  // namespace

// The uniforms are looked up in program_, so it must stay declared before them.
WorldPass::WorldPass(const GlApi& gl, const FontAtlas& font, SpriteTextures& textures)
    : gl_(gl),
      font_(font),
      textures_(textures),
      program_(gl, kWorldVertexShader, kWorldFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      texture_(program_.Uniform("uTexture")),
      quads_(gl) {}

void WorldPass::Draw(Engine& engine, const SceneView& view, const Viewpoint& eye) {
  items_.clear();
  // Depth is measured along the view direction, not as straight distance: for an eye at the origin
  // looking along z, an object at (3, 0, 5) has depth 5.
  const auto depthOf = [&eye](const Component& component) {
    return Vector3::Dot(component.Transform().Position() - eye.position, eye.forward);
  };
  for (const SpriteRenderer* sprite : engine.Service<EnabledComponents<SpriteRenderer>>().Items()) {
    if (!sprite->IsDestroyed()) items_.push_back({depthOf(*sprite), sprite, nullptr});
  }
  for (const WorldText* text : engine.Service<EnabledComponents<WorldText>>().Items()) {
    if (!text->IsDestroyed()) items_.push_back({depthOf(*text), nullptr, text});
  }
  if (items_.empty()) return;
  // A nearer quad must blend over what is already behind it, so greater depths come first. Sorting
  // sprites and texts together lets either kind cover the other.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  quads_.Clear();
  for (const Item& item : items_) {
    if (item.sprite != nullptr) {
      AddSprite(*item.sprite, eye);
    } else {
      AddText(*item.text, eye);
    }
  }
  // Texts may leave no quads, for example when empty, so the list of items alone does not tell
  // whether there is something to draw.
  if (quads_.Empty()) return;

  gl_.Enable(GL_DEPTH_TEST);
  // The test hides quads behind solid things, but without depth writes they do not cut into one
  // another.
  gl_.DepthMask(GL_FALSE);
  program_.Use();
  gl_.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.Data());
  gl_.Uniform1i(texture_, 0);
  quads_.Draw();
  // Depth writes must come back on, because the mask also holds for later passes and for clearing
  // the depth buffer.
  gl_.DepthMask(GL_TRUE);
}

void WorldPass::AddSprite(const SpriteRenderer& sprite, const Viewpoint& eye) {
  const GLuint texture = sprite.sprite != nullptr ? textures_.Of(*sprite.sprite) : textures_.White();
  // The sprite works out its own corners from the eye's axes; the coordinates take in the whole
  // picture.
  quads_.Add(sprite.Corners(eye.right, eye.up), {0.0f, 0.0f, 1.0f, 1.0f}, sprite.color, texture);
}

void WorldPass::AddText(const WorldText& text, const Viewpoint& eye) {
  const std::string& characters = text.GetText();
  // This turns the atlas's pixels into world units: font size 2, a world scale of 0.5 and 50
  // pixels to the em give 0.02 per pixel. Only the vertical scale counts, so letters keep their
  // proportions.
  const float scale = text.fontSize * text.Transform().LossyScale().y / font_.EmPixels();
  float width = 0.0f;
  // The width is summed first because centring needs it before the first glyph is placed. It stays
  // in atlas pixels until multiplied by the scale. The text is one line: '\n' is looked up like
  // any other character.
  for (std::size_t at = 0; at < characters.size();) width += font_.GlyphOf(DecodeUtf8(characters, at)).advance;
  // The line's middle on its object: half the width to the left, half the letters' height down.
  const Vector3 origin = text.Transform().Position() - eye.right * (0.5f * width * scale) -
                         eye.up * (0.5f * (font_.Ascent() + font_.Descent()) * scale);
  float pen = 0.0f;
  for (std::size_t at = 0; at < characters.size();) {
    const Glyph& glyph = font_.GlyphOf(DecodeUtf8(characters, at));
    // A glyph without area, such as a space, adds no quad but still moves the pen below.
    if (glyph.right > glyph.left && glyph.top > glyph.bottom) {
      // The pen is captured by reference, so the corners must be computed before it advances.
      const auto point = [&](float x, float y) {
        return origin + eye.right * ((pen + x) * scale) + eye.up * (y * scale);
      };
      quads_.Add({point(glyph.left, glyph.bottom), point(glyph.right, glyph.bottom), point(glyph.right, glyph.top),
                  point(glyph.left, glyph.top)},
                 {glyph.u0, glyph.v0, glyph.u1, glyph.v1}, text.color, textures_.Glyphs());
    }
    pen += glyph.advance;
  }
}

}  // namespace host::render
