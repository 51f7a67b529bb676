#include "host/render/SdlStorage.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace host::render {

std::filesystem::path AppDataFolder() {
#ifdef __ANDROID__
  const char* internal = SDL_AndroidGetInternalStoragePath();
  if (internal == nullptr) throw std::runtime_error(std::string("No internal storage: ") + SDL_GetError());
  return internal;
#else
  char* folder = SDL_GetPrefPath("", "lanethrow");
  if (folder == nullptr) throw std::runtime_error(std::string("No folder for the app's files: ") + SDL_GetError());
  std::filesystem::path path(folder);
  SDL_free(folder);
  // SDL ends its folders with a separator; the game's paths do not.
  return path.parent_path();
#endif
}

}  // namespace host::render
