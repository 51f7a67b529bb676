/*
 * Builds a GL program from two shader sources and owns it until destruction. The constructor
 * compiles both stages, links them and either ends with a usable program or throws with the
 * driver's log. GL objects made along the way are deleted by hand on failure, as a constructor
 * that throws never gets its destructor run.
 */
#include "host/render/ShaderProgram.h"

#include <stdexcept>
#include <string>

namespace host::render {

namespace {

std::string_view VersionLine(const GlApi& gl) {
  // GLSL ES has no default float precision in fragment shaders, so the ES text sets one.
  return gl.es ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
}

GLuint Compile(const GlApi& gl, GLenum stage, std::string_view source) {
  const GLuint shader = gl.CreateShader(stage);
  const std::string_view version = VersionLine(gl);
  // The version line must come before any other code, so it goes in as a first string ahead of the
  // source.
  const GLchar* parts[] = {version.data(), source.data()};
  // Explicit lengths let GL read string views, which need not end in a null character.
  const GLint lengths[] = {static_cast<GLint>(version.size()), static_cast<GLint>(source.size())};
  gl.ShaderSource(shader, 2, parts, lengths);
  gl.CompileShader(shader);
  GLint compiled = GL_FALSE;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  char log[1024] = {};
  gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
  gl.DeleteShader(shader);
  throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "Vertex" : "Fragment") +
                           " shader does not compile: " + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const GlApi& gl, std::string_view vertexSource, std::string_view fragmentSource)
    : gl_(gl) {
  const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    gl.DeleteShader(vertex);
    throw;
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vertex);
  gl.AttachShader(program_, fragment);
  gl.LinkProgram(program_);
  // GL keeps an attached shader until its program is deleted, so both handles can be given up
  // here, whether or not the link worked.
  gl.DeleteShader(vertex);
  gl.DeleteShader(fragment);
  GLint linked = GL_FALSE;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  char log[1024] = {};
  gl.GetProgramInfoLog(program_, sizeof log, nullptr, log);
  gl.DeleteProgram(program_);
  throw std::runtime_error(std::string("Shaders do not link: ") + log);
}

ShaderProgram::~ShaderProgram() { gl_.DeleteProgram(program_); }

}  // namespace host::render
