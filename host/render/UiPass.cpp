#include "host/render/UiPass.h"

#include <cstddef>

#include "host/Engine.h"
#include "host/scene/Transform.h"
#include "host/ui/CanvasRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace host::render {

namespace {

constexpr const char* kUiVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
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

UiPass::UiPass(const GlApi& gl, const FontAtlas& font, SpriteTextures& textures)
    : gl_(gl),
      font_(font),
      textures_(textures),
      program_(gl, kUiVertexShader, kUiFragmentShader),
      projection_(program_.Uniform("uProjection")),
      texture_(program_.Uniform("uTexture")),
      vertexArray_(MakeVertexArray(gl)),
      vertexBuffer_(gl) {
  gl.BindVertexArray(vertexArray_.Id());
  gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
  const auto attribute = [&gl](GLuint index, GLint size, std::size_t offset) {
    gl.EnableVertexAttribArray(index);
    gl.VertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(Vertex, x));
  attribute(1, 2, offsetof(Vertex, u));
  attribute(2, 4, offsetof(Vertex, r));
  gl.BindVertexArray(0);
}

void UiPass::Draw(Engine& engine, int width, int height) {
  ui::CollectDrawList(engine.Service<ui::CanvasRegistry>(), items_);
  vertices_.clear();
  batches_.clear();
  for (const ui::DrawItem& item : items_) {
    if (const auto* image = dynamic_cast<const ui::Image*>(item.graphic)) {
      AddImage(*image, item.alpha);
    } else if (const auto* text = dynamic_cast<const ui::Text*>(item.graphic)) {
      AddText(*text, item.alpha);
    }
  }
  if (vertices_.empty()) return;

  vertexBuffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
  gl_.Disable(GL_DEPTH_TEST);
  program_.Use();
  const Matrix4x4 projection =
      Matrix4x4::Ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  gl_.UniformMatrix4fv(projection_, 1, GL_FALSE, projection.Data());
  gl_.Uniform1i(texture_, 0);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vertexArray_.Id());
  for (const Batch& batch : batches_) {
    gl_.BindTexture(GL_TEXTURE_2D, batch.texture);
    gl_.DrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  gl_.BindVertexArray(0);
}

void UiPass::AddImage(const ui::Image& image, float alpha) {
  image.VisibleParts(imageParts_);
  const GLuint texture = image.sprite != nullptr ? textures_.Of(*image.sprite) : textures_.White();
  Color color = image.color;
  color.a = alpha;
  const Matrix4x4 toScreen = image.Transform().LocalToWorldMatrix();
  for (const ui::ImageQuad& quad : imageParts_) {
    // The image's texture coordinates grow upwards; the texture's rows run from the top.
    const Corners uv{quad.uv.x, 1.0f - (quad.uv.y + quad.uv.height), quad.uv.x + quad.uv.width, 1.0f - quad.uv.y};
    AddQuad(toScreen, quad.rect, uv, color, texture);
  }
}

void UiPass::AddText(const ui::Text& text, float alpha) {
  layout_.Lay(text, font_, textQuads_);
  const Matrix4x4 toScreen = text.Transform().LocalToWorldMatrix();
  Color glyphColor = text.color;
  glyphColor.a = alpha;
  // Icons keep their own colours.
  const Color spriteColor{1.0f, 1.0f, 1.0f, alpha};
  for (const TextQuad& quad : textQuads_) {
    const Corners uv{quad.u0, quad.v0, quad.u1, quad.v1};
    if (quad.sprite != nullptr) {
      AddQuad(toScreen, quad.rect, uv, spriteColor, textures_.Of(*quad.sprite));
    } else {
      AddQuad(toScreen, quad.rect, uv, glyphColor, textures_.Glyphs());
    }
  }
}

void UiPass::AddQuad(const Matrix4x4& toScreen, const ui::Rect& rect, Corners uv, Color color, GLuint texture) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const auto corner = [&](float x, float y, float u, float v) {
    const Vector3 at = toScreen.MultiplyPoint3x4({x, y, 0.0f});
    return Vertex{at.x, at.y, u, v, color.r, color.g, color.b, color.a};
  };
  const Vertex bottomLeft = corner(rect.x, rect.y, uv.u0, uv.v1);
  const Vertex topLeft = corner(rect.x, rect.y + rect.height, uv.u0, uv.v0);
  const Vertex topRight = corner(rect.x + rect.width, rect.y + rect.height, uv.u1, uv.v0);
  const Vertex bottomRight = corner(rect.x + rect.width, rect.y, uv.u1, uv.v1);
  const auto first = static_cast<GLsizei>(vertices_.size());
  vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
  if (!batches_.empty() && batches_.back().texture == texture) {
    batches_.back().count += 6;
  } else {
    batches_.push_back({texture, first, 6});
  }
}

}  // namespace host::render
