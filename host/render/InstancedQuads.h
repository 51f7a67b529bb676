#pragma once

#include <cstddef>
#include <initializer_list>

#include "host/render/GlObjects.h"

namespace host::render {

// See-through quads drawn once per instance from a buffer refilled every frame: the vertex shader
// makes each quad's six corners from gl_VertexID and reads the instance's values from the
// attributes given. They are depth tested against the scene but write no depth.
class InstancedQuads {
 public:
  // One float attribute of an instance: its location, how many floats, where they start.
  struct Attribute {
    GLuint location;
    GLint floats;
    std::size_t offset;
  };

  InstancedQuads(const GlApi& gl, std::size_t stride, std::initializer_list<Attribute> attributes);

  void Upload(const void* instances, std::size_t count);
  // With the quads' program in use.
  void Draw() const;

 private:
  const GlApi& gl_;
  std::size_t stride_;
  VertexArray vertexArray_;
  StreamBuffer instanceBuffer_;
  std::size_t count_ = 0;
};

}  // namespace host::render
