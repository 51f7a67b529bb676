#pragma once

#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/render/FontAtlas.h"
#include "host/render/GlObjects.h"
#include "host/render/SceneView.h"
#include "host/render/ShaderProgram.h"
#include "host/render/SpriteTextures.h"

namespace host {
class Engine;
class SpriteRenderer;
class WorldText;
}  // namespace host

namespace host::render {

// Where a camera looks from, for what faces it.
struct Viewpoint {
  Vector3 position;
  Vector3 forward;
  Vector3 right;
  Vector3 up;
};

// Draws an engine's sprites and world-space texts for one camera: see-through quads, farthest
// first so that each blends over what lies behind it, depth tested against the scene without
// writing depth.
class WorldPass {
 public:
  WorldPass(const GlApi& gl, const FontAtlas& font, SpriteTextures& textures);

  void Draw(Engine& engine, const SceneView& view, const Viewpoint& eye);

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
  // A sprite or a text, at its distance along the camera's forward.
  struct Item {
    float depth;
    const SpriteRenderer* sprite;
    const WorldText* text;
  };

  void AddSprite(const SpriteRenderer& sprite, const Viewpoint& eye);
  void AddText(const WorldText& text, const Viewpoint& eye);
  // Corners bottom left, bottom right, top right, top left; texture rows from the top.
  void AddQuad(const Vector3 (&corners)[4], float u0, float v0, float u1, float v1, Color color, GLuint texture);

  const GlApi& gl_;
  const FontAtlas& font_;
  SpriteTextures& textures_;
  ShaderProgram program_;
  GLint viewProjection_;
  GLint texture_;
  VertexArray vertexArray_;
  StreamBuffer vertexBuffer_;
  std::vector<Item> items_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace host::render
