#pragma once

// Types and constants only: every function is reached through GlApi, loaded from the context.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <cstdint>

namespace host::render {

// The OpenGL functions the renderer uses, as the subset that OpenGL ES 3.0 and desktop OpenGL 3.3 core share.
#define LANETHROW_GL_FUNCTIONS(X)                              \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
  X(PFNGLATTACHSHADERPROC, AttachShader)                       \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                         \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)             \
  X(PFNGLBUFFERDATAPROC, BufferData)                           \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
  X(PFNGLCLEARPROC, Clear)                                     \
  X(PFNGLCLEARCOLORPROC, ClearColor)                           \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
  X(PFNGLCREATESHADERPROC, CreateShader)                       \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
  X(PFNGLDELETESHADERPROC, DeleteShader)                       \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
  X(PFNGLDEPTHMASKPROC, DepthMask)                             \
  X(PFNGLDISABLEPROC, Disable)                                 \
  X(PFNGLENABLEPROC, Enable)                                   \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
  X(PFNGLGENTEXTURESPROC, GenTextures)                         \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
  X(PFNGLGETSTRINGPROC, GetString)                             \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
  X(PFNGLREADPIXELSPROC, ReadPixels)                           \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                             \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)         \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
  X(PFNGLVIEWPORTPROC, Viewport)

// The functions that draw, called through members that count them.
#define LANETHROW_GL_DRAW_FUNCTIONS(X)                 \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                   \
  X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced) \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)               \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)

struct GlApi {
#define LANETHROW_GL_MEMBER(type, name) type name = nullptr;
  LANETHROW_GL_FUNCTIONS(LANETHROW_GL_MEMBER)
#undef LANETHROW_GL_MEMBER

#define LANETHROW_GL_DRAW_MEMBER(type, name) \
  template <class... Args>                   \
  void name(Args... args) const {            \
    ++drawCalls_;                            \
    name##_(args...);                        \
  }
  LANETHROW_GL_DRAW_FUNCTIONS(LANETHROW_GL_DRAW_MEMBER)
#undef LANETHROW_GL_DRAW_MEMBER

  // Every draw call made through this context so far.
  std::uint64_t DrawCalls() const { return drawCalls_; }

  // OpenGL ES rather than desktop OpenGL: the shaders' language version follows.
  bool es = false;

  // From the current context; throws std::runtime_error naming a function it lacks.
  static GlApi Load(bool es);

 private:
#define LANETHROW_GL_DRAW_POINTER(type, name) type name##_ = nullptr;
  LANETHROW_GL_DRAW_FUNCTIONS(LANETHROW_GL_DRAW_POINTER)
#undef LANETHROW_GL_DRAW_POINTER
  // Drawing is const for the passes, which hold the functions as const.
  mutable std::uint64_t drawCalls_ = 0;
};

}  // namespace host::render
