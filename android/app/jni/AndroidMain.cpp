#include <SDL2/SDL_log.h>
#include <SDL2/SDL_main.h>

#include <exception>
#include <string>

#include "app/Program.h"
#include "host/render/SdlStorage.h"

// An Android app starts without a command line: its content is packed in its package's assets
// and its saves go to its internal storage. SDL_main.h makes this SDL's entry point.
int main(int, char*[]) {
  std::string data;
  try {
    data = host::render::AppDataFolder().string();
  } catch (const std::exception& error) {
    SDL_Log("lanethrow: %s", error.what());
    return 1;
  }
  const char* arguments[] = {"--packed-content", "content", "--data-dir", data.c_str()};
  return RunProgram(arguments);
}
