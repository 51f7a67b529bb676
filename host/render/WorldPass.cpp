#include "host/render/WorldPass.h"

#include <algorithm>
#include <cstddef>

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

WorldPass::WorldPass(const GlApi& gl, const FontAtlas& font, SpriteTextures& textures)
    : gl_(gl),
      font_(font),
      textures_(textures),
      program_(gl, kWorldVertexShader, kWorldFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      texture_(program_.Uniform("uTexture")),
      vertexArray_(MakeVertexArray(gl)),
      vertexBuffer_(gl) {
  gl.BindVertexArray(vertexArray_.Id());
  gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  const auto attribute = [&gl](GLuint index, GLint size, std::size_t offset) {
    gl.EnableVertexAttribArray(index);
    gl.VertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 4, offsetof(Vertex, r));
  gl.BindVertexArray(0);
}

void WorldPass::Draw(Engine& engine, const SceneView& view, const Viewpoint& eye) {
  items_.clear();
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
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  vertices_.clear();
  batches_.clear();
  for (const Item& item : items_) {
    if (item.sprite != nullptr) {
      AddSprite(*item.sprite, eye);
    } else {
      AddText(*item.text, eye);
    }
  }
  if (vertices_.empty()) return;

  vertexBuffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  program_.Use();
  gl_.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.Data());
  gl_.Uniform1i(texture_, 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vertexArray_.Id());
  for (const Batch& batch : batches_) {
    gl_.BindTexture(GL_TEXTURE_2D, batch.texture);
    gl_.DrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  gl_.BindVertexArray(0);
  gl_.DepthMask(GL_TRUE);
}

void WorldPass::AddSprite(const SpriteRenderer& sprite, const Viewpoint& eye) {
  const auto corners = sprite.Corners(eye.right, eye.up);
  const Vector3 quad[4] = {corners[0], corners[1], corners[2], corners[3]};
  const GLuint texture = sprite.sprite != nullptr ? textures_.Of(*sprite.sprite) : textures_.White();
  AddQuad(quad, 0.0f, 0.0f, 1.0f, 1.0f, sprite.color, texture);
}

void WorldPass::AddText(const WorldText& text, const Viewpoint& eye) {
  const std::string& characters = text.GetText();
  const float scale = text.fontSize * text.Transform().LossyScale().y / font_.EmPixels();
  float width = 0.0f;
  for (std::size_t at = 0; at < characters.size();) width += font_.GlyphOf(DecodeUtf8(characters, at)).advance;
  // The line's middle on its object: half the width to the left, half the letters' height down.
  const Vector3 origin = text.Transform().Position() - eye.right * (0.5f * width * scale) -
                         eye.up * (0.5f * (font_.Ascent() + font_.Descent()) * scale);
  float pen = 0.0f;
  for (std::size_t at = 0; at < characters.size();) {
    const Glyph& glyph = font_.GlyphOf(DecodeUtf8(characters, at));
    if (glyph.right > glyph.left && glyph.top > glyph.bottom) {
      const auto point = [&](float x, float y) { return origin + eye.right * ((pen + x) * scale) + eye.up * (y * scale); };
      const Vector3 quad[4] = {point(glyph.left, glyph.bottom), point(glyph.right, glyph.bottom),
                               point(glyph.right, glyph.top), point(glyph.left, glyph.top)};
      AddQuad(quad, glyph.u0, glyph.v0, glyph.u1, glyph.v1, text.color, textures_.Glyphs());
    }
    pen += glyph.advance;
  }
}

void WorldPass::AddQuad(const Vector3 (&corners)[4], float u0, float v0, float u1, float v1, Color color,
                        GLuint texture) {
  const auto vertex = [&](const Vector3& at, float u, float v) {
    return Vertex{at.x, at.y, at.z, u, v, color.r, color.g, color.b, color.a};
  };
  const Vertex bottomLeft = vertex(corners[0], u0, v1);
  const Vertex bottomRight = vertex(corners[1], u1, v1);
  const Vertex topRight = vertex(corners[2], u1, v0);
  const Vertex topLeft = vertex(corners[3], u0, v0);
  const auto first = static_cast<GLsizei>(vertices_.size());
  vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
  if (!batches_.empty() && batches_.back().texture == texture) {
    batches_.back().count += 6;
  } else {
    batches_.push_back({texture, first, 6});
  }
}

}  // namespace host::render
