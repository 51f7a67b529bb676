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

  // The opaque meshes, or the see-through ones, which go after them and everything else that is
  // opaque; each batch sets the state it draws with.
  enum class Batch { Opaque, Translucent };
  void Draw(Engine& engine, const SceneView& view, Batch batch) const;

 private:
  struct GpuMesh {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount;
  };
  static constexpr std::size_t kShapeCount = static_cast<std::size_t>(PrimitiveShape::Plane) + 1;

  const GlApi& gl_;
  ShaderProgram program_;
  GLint modelViewProjection_;
  GLint normalMatrix_;
  GLint color_;
  GLint toLight_;
  std::vector<GpuMesh> meshes_;  // indexed by shape
};

}  // namespace host::render
