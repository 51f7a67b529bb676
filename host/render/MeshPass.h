#pragma once

#include <array>
#include <cstddef>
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
// A draw call draws many meshes of one shape, each with its own place and colour: the opaque meshes in one call
// per shape, the see-through ones in the order they were enabled, in one call per run of a shape.
class MeshPass {
 public:
  explicit MeshPass(const GlApi& gl);

  // Gathers the frame's meshes once, for every camera that draws them.
  void Collect(Engine& engine);

  // The opaque meshes, or the see-through ones, which go after them and everything else that is
  // opaque; each batch sets the state it draws with.
  enum class Batch { Opaque, Translucent };
  void Draw(const SceneView& view, Batch batch) const;

 private:
  struct GpuMesh {
    VertexArray vertexArray;
    Buffer vertices;
    Buffer indices;
    GLsizei indexCount;
  };
  // A mesh's model matrix by columns, without its last row (0, 0, 0, 1), the matrix that turns its
  // normals (the model's inverse transpose, times a positive number) and its colour.
  struct Instance {
    std::array<float, 12> model;
    std::array<float, 9> normal;
    std::array<float, 4> color;
  };
  // Instances [first, first + count) share a shape.
  struct Run {
    PrimitiveShape shape;
    std::size_t first;
    std::size_t count;
  };
  static constexpr std::size_t kShapeCount = static_cast<std::size_t>(PrimitiveShape::Plane) + 1;

  void DrawRun(const Run& run) const;

  const GlApi& gl_;
  ShaderProgram program_;
  GLint viewProjection_;
  GLint toLight_;
  std::vector<GpuMesh> meshes_;  // indexed by shape
  StreamBuffer instanceBuffer_;
  // The opaque instances grouped by shape, then the see-through ones in order.
  std::vector<Instance> instances_;
  std::vector<Run> runs_;
  std::size_t opaqueRuns_ = 0;  // the first runs
};

}  // namespace host::render
