/*
 * Fills a table of OpenGL function pointers by name from the current context, which must therefore
 * exist before the load.
 */
#include "host/render/GlApi.h"

#include <SDL2/SDL_video.h>

#include <stdexcept>
#include <string>

namespace host::render {

GlApi GlApi::Load(bool es) {
  GlApi api;
  api.es = es;
  const auto find = [](const char* name) {
    void* function = SDL_GL_GetProcAddress(name);
    if (function == nullptr) throw std::runtime_error(std::string("The OpenGL context has no ") + name + ".");
    return function;
  };
// `#name` turns ActiveTexture into "glActiveTexture"; the draw functions go to members ending in
// an underscore, behind the counting ones.
#define LANETHROW_GL_LOAD(type, name) api.name = reinterpret_cast<type>(find("gl" #name));
  LANETHROW_GL_FUNCTIONS(LANETHROW_GL_LOAD)
#undef LANETHROW_GL_LOAD
#define LANETHROW_GL_LOAD_DRAW(type, name) api.name##_ = reinterpret_cast<type>(find("gl" #name));
  LANETHROW_GL_DRAW_FUNCTIONS(LANETHROW_GL_LOAD_DRAW)
#undef LANETHROW_GL_LOAD_DRAW
  return api;
}

}  // namespace host::render
