/*
 * Creates OpenGL objects wrapped in owning handles and refills a vertex buffer that grows when an
 * upload exceeds its capacity.
 */
#include "host/render/GlObjects.h"

namespace host::render {

VertexArray MakeVertexArray(const GlApi& gl) {
  GLuint id = 0;
  gl.GenVertexArrays(1, &id);
  return {gl, id};
}

Buffer MakeBuffer(const GlApi& gl) {
  GLuint id = 0;
  gl.GenBuffers(1, &id);
  return {gl, id};
}

Texture MakeTexture(const GlApi& gl, GLsizei width, GLsizei height, GLenum format, const void* pixels) {
  GLuint id = 0;
  gl.GenTextures(1, &id);
  gl.BindTexture(GL_TEXTURE_2D, id);
  // By default OpenGL expects rows to start at multiples of 4 bytes; a one-byte-a-pixel picture 5
  // wide would be read as if its rows were 8 apart.
  gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const auto internalFormat = static_cast<GLint>(format == GL_RED ? GL_R8 : GL_RGBA8);
  gl.TexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return {gl, id};
}

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
  gl_.BindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
  if (bytes > capacity_) {
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    capacity_ = bytes;
  } else {
    // Replaces only the front; bytes past the upload keep older data, so a draw must stay within
    // the last upload.
    gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
  }
}

}  // namespace host::render
