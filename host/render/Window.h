#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ui/PointerInput.h"

struct SDL_Window;

namespace host {
class Engine;
}

namespace host::render {

struct GlApi;

enum class GlChoice {
  // OpenGL ES 3.0, or desktop OpenGL 3.3 core where ES is missing.
  PreferEs,
  DesktopOnly,
};

struct WindowOptions {
  std::string title = "Lanethrow";
  // In screen coordinates; portrait by default.
  int width = 540;
  int height = 960;
  bool vsync = true;
  GlChoice gl = GlChoice::PreferEs;
};

// A resizable SDL window with an OpenGL context, current on the thread that made it. SDL starts with the first
// window and stops with the last. Touches are not turned into mouse events, nor the mouse into touches.
class Window {
 public:
  // Throws std::runtime_error when SDL, the window or the context cannot start.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes the waiting events: hands the pointer's to the engine's PointerInput, the drawable size to its Screen
  // and the app's (focus, background, back key) to its AppEvents. False once the window has been closed or the
  // app asked to quit.
  bool PollEvents(Engine& engine);
  // The same, but the pointer's events are appended to `pointerEvents` for the caller to hand on.
  bool PollEvents(Engine& engine, std::vector<ui::PointerInputEvent>& pointerEvents);
  // Shows the frame drawn since the last call.
  void Present();

  int DrawableWidth() const;
  int DrawableHeight() const;
  // The refresh rate of the window's display in frames a second; 60 when SDL does not know it.
  int RefreshRate() const;
  // Whether the driver says showing a frame waits for the display (a swap interval other than 0).
  bool SwapWaitsForDisplay() const;
  // The context's functions, for the renderer.
  const GlApi& Gl() const { return *gl_; }

 private:
  void Open(const WindowOptions& options);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlApi> gl_;
  bool quit_ = false;
  std::vector<ui::PointerInputEvent> polledPointerEvents_;  // reused by every poll
};

}  // namespace host::render
