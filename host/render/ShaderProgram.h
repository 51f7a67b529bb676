#pragma once

#include <string_view>

#include "host/render/GlApi.h"

namespace host::render {

// A linked vertex and fragment shader pair. The sources leave out the version line, which follows the context.
class ShaderProgram {
 public:
  // Throws std::runtime_error with the compiler's or linker's log.
  ShaderProgram(const GlApi& gl, std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { gl_.UseProgram(program_); }
  GLint Uniform(const char* name) const { return gl_.GetUniformLocation(program_, name); }

 private:
  const GlApi& gl_;
  GLuint program_ = 0;
};

}  // namespace host::render
