/*
 * Asks SDL about the window of the current GL context, with 60 as the answer when there is no such
 * window or no positive rate.
 */
#include "app/DisplaySync.h"

#include <SDL2/SDL.h>

namespace {

constexpr int kUsualRefreshRate = 60;

}  // namespace

int DisplayRefreshRate() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (window == nullptr) return kUsualRefreshRate;
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode mode;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return kUsualRefreshRate;
  }
  return mode.refresh_rate;
}

// Adaptive sync, an interval of -1, counts as waiting too.
bool SwapWaitsForDisplay() { return SDL_GL_GetSwapInterval() != 0; }
