/*
 * Owns the SDL window and its OpenGL context, and passes SDL's events on to the engine's services.
 * The constructor starts SDL video and tries the context kinds in turn; Close undoes whatever was
 * reached, both after a failed start and at the end. In each frame PollEvents drains the queue and
 * updates the screen size, and Present swaps the buffers.
 */
#include "host/render/Window.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include "host/Engine.h"
#include "host/platform/AppEvents.h"
#include "host/platform/Screen.h"
#include "host/render/GlApi.h"
#include "host/render/SdlPointerEvents.h"

namespace host::render {

namespace {

struct ContextRequest {
  int profile;
  int major;
  int minor;
};

constexpr ContextRequest kEs{SDL_GL_CONTEXT_PROFILE_ES, 3, 0};
constexpr ContextRequest kDesktop{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3};

// SDL_GetError reports the latest SDL failure, so call this before another SDL call can replace
// the message.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// These attributes are global to SDL and apply to the next window and context, so each attempt
// sets them all, including the flags that the other kind needs cleared.
void Request(const ContextRequest& request) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, request.profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, request.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, request.minor);
  // Some desktop drivers give a core context only to a forward-compatible request.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS,
                      request.profile == SDL_GL_CONTEXT_PROFILE_CORE ? SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG : 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

bool IsQuit(const SDL_Event& event) {
  // SDL sends SDL_QUIT by itself only when the last window closes, so this window's close event is
  // checked as well.
  return event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING ||
         (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

// Escape on the desktop, the back button on a phone.
bool IsBack(const SDL_Event& event) {
  // Repeats are ignored, so holding the key down counts as one press.
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
         (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK);
}

// Back does not close the window by itself; the app hears of it and may ask to quit, which
// PollEvents then reports.
void HandOn(const SDL_Event& event, AppEvents& app) {
  if (IsBack(event)) app.Back();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.FocusLost();
  if (event.type == SDL_APP_WILLENTERBACKGROUND) app.EnteringBackground();
}

}  // namespace

Window::Window(const WindowOptions& options) {
  // With the default hints SDL may report one touch as a mouse event too, or the reverse, and a
  // single tap could count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video does not start");
  try {
    Open(options);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the window, context and SDL video
    // are released here before the exception goes on.
    Close();
    throw;
  }
  // Not every driver can wait for the display; frames then simply run unpaced.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
  constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  for (const ContextRequest* request : {&kEs, &kDesktop}) {
    // DesktopOnly leaves out the ES attempt; otherwise ES comes first and desktop is the fallback.
    if (request == &kEs && options.gl == GlChoice::DesktopOnly) continue;
    // The pixel format of a window follows the context attributes, so each attempt makes its own window.
    Request(*request);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_ == nullptr) continue;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ != nullptr) {
      // The functions are loaded only now because creating the context has made it current.
      gl_ = std::make_unique<GlApi>(GlApi::Load(request == &kEs));
      return;
    }
    SDL_DestroyWindow(window_);
    // Clearing the pointer keeps Close from destroying the same window again if the next attempt
    // fails.
    window_ = nullptr;
  }
  Fail("No OpenGL ES 3.0 or OpenGL 3.3 context");
}

void Window::Close() {
  // The context goes before its window. Either may still be null after a failed start. SDL counts
  // the starts of a subsystem, so this quit only balances the constructor's own.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents(Engine& engine) {
  auto& pointers = engine.Service<ui::PointerInput>();
  // The buffer belongs to the window and is emptied here, so its storage serves every poll.
  polledPointerEvents_.clear();
  const bool open = PollEvents(engine, polledPointerEvents_);
  for (const ui::PointerInputEvent& event : polledPointerEvents_) pointers.Queue(event);
  return open;
}

bool Window::PollEvents(Engine& engine, std::vector<ui::PointerInputEvent>& pointerEvents) {
  // On high-density displays the drawable has more pixels than the window has screen units, so the
  // conversion gets both sizes. They are measured once, before the loop, and shared by all events
  // of this poll.
  PointerSpace space;
  SDL_GetWindowSize(window_, &space.windowWidth, &space.windowHeight);
  SDL_GL_GetDrawableSize(window_, &space.drawableWidth, &space.drawableHeight);
  AppEvents& app = engine.Service<AppEvents>();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // The flag is never reset, so every later poll also returns false. The loop still drains the
    // remaining events.
    if (IsQuit(event)) quit_ = true;
    HandOn(event, app);
    if (const auto pointer = ToPointerEvent(event, space)) pointerEvents.push_back(*pointer);
  }
  // After the events, so that a resize among them counts from this frame.
  engine.Service<Screen>().SetSize(DrawableWidth(), DrawableHeight());
  return !quit_ && !app.QuitRequested();
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

int Window::DrawableWidth() const {
  int width = 0;
  SDL_GL_GetDrawableSize(window_, &width, nullptr);
  return width;
}

int Window::DrawableHeight() const {
  int height = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &height);
  return height;
}

int Window::RefreshRate() const {
  constexpr int kUsualRefreshRate = 60;
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_DisplayMode mode;
  // An unknown display, a failed query and a reported rate of 0 all end in the usual rate.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return kUsualRefreshRate;
  }
  return mode.refresh_rate;
}

bool Window::SwapWaitsForDisplay() const { return SDL_GL_GetSwapInterval() != 0; }

}  // namespace host::render
