/*
 * Draws a batch of instanced quads: the constructor records the attribute layout in a vertex
 * array, Upload refills the instance buffer, and Draw draws the count last uploaded.
 */
#include "host/render/InstancedQuads.h"

namespace host::render {

InstancedQuads::InstancedQuads(const GlApi& gl, std::size_t stride, std::initializer_list<Attribute> attributes)
    : gl_(gl), stride_(stride), vertexArray_(MakeVertexArray(gl)), instanceBuffer_(gl) {
  gl.BindVertexArray(vertexArray_.Id());
  gl.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
  for (const Attribute& attribute : attributes) {
    gl.EnableVertexAttribArray(attribute.location);
    gl.VertexAttribPointer(attribute.location, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                           reinterpret_cast<const void*>(attribute.offset));
    // Advances once per instance, so all six corners read the same values.
    gl.VertexAttribDivisor(attribute.location, 1);
  }
  gl.BindVertexArray(0);
}

void InstancedQuads::Upload(const void* instances, std::size_t count) {
  count_ = count;
  if (count > 0) instanceBuffer_.Upload(instances, count * stride_);
}

void InstancedQuads::Draw() const {
  if (count_ == 0) return;
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  gl_.BindVertexArray(vertexArray_.Id());
  gl_.DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(count_));
  gl_.BindVertexArray(0);
  // Depth writes go back on, because the mask also governs clearing the depth buffer.
  gl_.DepthMask(GL_TRUE);
}

}  // namespace host::render
