#pragma once

#include <vector>

#include "host/graphics/MeshRenderer.h"
#include "host/render/GlObjects.h"
#include "host/render/SceneView.h"
#include "host/render/ShaderProgram.h"

namespace host {
class Engine;
}

namespace host::render {

// Draws the visible mesh renderers of an engine, each shape's mesh uploaded once, lit by one directional light.
class MeshPass {
 public:
  explicit MeshPass(const GlApi& gl);

  void Draw(Engine& engine, const SceneView& view) const;

 private:
  struct GpuMesh {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount;
  };
  static constexpr std::size_t kShapeCount = static_cast<std::size_t>(PrimitiveShape::Plane) + 1;

  // Opaque meshes, or translucent ones, which go after them.
  void DrawMeshes(Engine& engine, const SceneView& view, bool translucent) const;

  const GlApi& gl_;
  ShaderProgram program_;
  GLint modelViewProjection_;
  GLint normalMatrix_;
  GLint color_;
  GLint toLight_;
  std::vector<GpuMesh> meshes_;  // indexed by shape
};

}  // namespace host::render
