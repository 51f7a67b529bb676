#pragma once

#include <cstddef>
#include <utility>

#include "host/render/GlApi.h"

namespace host::render {

// Owns one OpenGL object name, deleted with it.
template <void (*Delete)(const GlApi&, GLuint)>
class GlHandle {
 public:
  GlHandle(const GlApi& gl, GLuint id) : gl_(&gl), id_(id) {}
  ~GlHandle() {
    if (id_ != 0) Delete(*gl_, id_);
  }
  GlHandle(GlHandle&& other) noexcept : gl_(other.gl_), id_(std::exchange(other.id_, 0)) {}
  GlHandle& operator=(GlHandle&&) = delete;
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;

  GLuint Id() const { return id_; }

 private:
  const GlApi* gl_;
  GLuint id_;
};

namespace detail {
inline void DeleteVertexArray(const GlApi& gl, GLuint id) { gl.DeleteVertexArrays(1, &id); }
inline void DeleteBuffer(const GlApi& gl, GLuint id) { gl.DeleteBuffers(1, &id); }
inline void DeleteTexture(const GlApi& gl, GLuint id) { gl.DeleteTextures(1, &id); }
}  // namespace detail

using VertexArray = GlHandle<detail::DeleteVertexArray>;
using Buffer = GlHandle<detail::DeleteBuffer>;
using Texture = GlHandle<detail::DeleteTexture>;

VertexArray MakeVertexArray(const GlApi& gl);
Buffer MakeBuffer(const GlApi& gl);
// Linear filtering, clamped at the edges; rows from the top.
Texture MakeTexture(const GlApi& gl, GLsizei width, GLsizei height, GLenum format, const void* pixels);

// A vertex buffer refilled every frame: it grows to the largest upload and is reused after that.
class StreamBuffer {
 public:
  explicit StreamBuffer(const GlApi& gl) : gl_(gl), buffer_(MakeBuffer(gl)) {}

  GLuint Id() const { return buffer_.Id(); }
  // Leaves the buffer bound as the array buffer.
  void Upload(const void* data, std::size_t bytes);

 private:
  const GlApi& gl_;
  Buffer buffer_;
  std::size_t capacity_ = 0;
};

}  // namespace host::render
