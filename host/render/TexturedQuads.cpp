/*
 * Collects quads as triangles on the CPU, then uploads them together and issues one draw call per
 * run of equal textures. A frame goes Clear, Add for each quad, Draw; Draw keeps the quads, so
 * without Clear they would be drawn again.
 */
#include "host/render/TexturedQuads.h"

#include <cstddef>

namespace host::render {

TexturedQuads::TexturedQuads(const GlApi& gl) : gl_(gl), vertexArray_(MakeVertexArray(gl)), vertexBuffer_(gl) {
  gl.BindVertexArray(vertexArray_.Id());
  // Each attribute pointer records the buffer bound at that moment, so the vertex buffer must be
  // bound before the attributes are set.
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

void TexturedQuads::Clear() {
  vertices_.clear();
  batches_.clear();
}

void TexturedQuads::Add(const std::array<Vector3, 4>& corners, QuadUv uv, Color color, GLuint texture) {
  const auto vertex = [&](const Vector3& at, float u, float v) {
    return Vertex{at.x, at.y, at.z, u, v, color.r, color.g, color.b, color.a};
  };
  // The bottom corners take v1 and the top ones v0, because v grows downwards in QuadUv.
  const Vertex bottomLeft = vertex(corners[0], uv.u0, uv.v1);
  const Vertex bottomRight = vertex(corners[1], uv.u1, uv.v1);
  const Vertex topRight = vertex(corners[2], uv.u1, uv.v0);
  const Vertex topLeft = vertex(corners[3], uv.u0, uv.v0);
  const auto first = static_cast<GLsizei>(vertices_.size());
  vertices_.insert(vertices_.end(), {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
  // Only the latest batch may grow, as joining an earlier one would change the drawing order.
  // Textures A, A, B, A give three batches of 12, 6 and 6 vertices.
  if (!batches_.empty() && batches_.back().texture == texture) {
    batches_.back().count += 6;
  } else {
    batches_.push_back({texture, first, 6});
  }
}

void TexturedQuads::Draw() {
  if (vertices_.empty()) return;
  vertexBuffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindVertexArray(vertexArray_.Id());
  for (const Batch& batch : batches_) {
    gl_.BindTexture(GL_TEXTURE_2D, batch.texture);
    gl_.DrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  gl_.BindVertexArray(0);
}

}  // namespace host::render
