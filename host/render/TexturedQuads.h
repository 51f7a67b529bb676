#pragma once

#include <array>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/render/GlObjects.h"

namespace host::render {

// Texture coordinates from the top-left corner (u0, v0) to the bottom-right one (u1, v1).
struct QuadUv {
  float u0, v0, u1, v1;
};

// Textured, tinted quads gathered in drawing order and drawn in runs that share a texture: the
// vertices of a program whose inputs are a position (location 0, three floats), texture
// coordinates (1, two) and a colour (2, four). Storage is kept from frame to frame.
class TexturedQuads {
 public:
  explicit TexturedQuads(const GlApi& gl);

  void Clear();
  bool Empty() const { return vertices_.empty(); }
  // Corners bottom left, bottom right, top right, top left.
  void Add(const std::array<Vector3, 4>& corners, QuadUv uv, Color color, GLuint texture);
  // With the quads' program in use and its texture unit 0 chosen.
  void Draw();

 private:
  struct Vertex {
    float x, y, z, u, v;
    float r, g, b, a;
  };
  struct Batch {
    GLuint texture;
    GLsizei first;
    GLsizei count;
  };

  const GlApi& gl_;
  VertexArray vertexArray_;
  StreamBuffer vertexBuffer_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace host::render
