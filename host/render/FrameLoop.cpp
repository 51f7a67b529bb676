/*
 * Drives the engine and the window frame by frame until the window closes or the requested
 * screenshot is saved.
 */
#include "host/render/FrameLoop.h"

#include <chrono>

#include "host/Engine.h"
#include "host/render/Renderer.h"
#include "host/render/Window.h"

namespace host::render {

void RunFrameLoop(Engine& engine, Window& window, Renderer& renderer, const FrameLoopOptions& options) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  for (int frame = 1; window.PollEvents(engine); ++frame) {
    if (options.screenshot) {
      engine.Tick();
      if (frame >= options.frames) {
        // Frames count from 1, so `frames` = 3 saves after the third tick; that frame is not
        // presented.
        renderer.SaveScreenshot(*options.screenshot);
        return;
      }
    } else {
      const Clock::time_point now = Clock::now();
      engine.Tick(std::chrono::duration<float>(now - last).count());
      last = now;
    }
    window.Present();
  }
}

}  // namespace host::render
