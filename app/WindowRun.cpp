#include "app/WindowRun.h"

#include <chrono>
#include <memory>
#include <random>

#include "app/Autoplay.h"
#include "app/RunSession.h"
#include "app/WindowInput.h"
#include "host/render/Renderer.h"
#include "host/render/Window.h"

namespace {

// Shows each frame once it ran; takes the screenshot, if asked, of its frame before showing it.
class WindowPace final : public FramePace {
 public:
  WindowPace(const host::Engine& engine, const Options& options, host::render::Window& window,
             const host::render::Renderer& renderer)
      : window_(window), renderer_(renderer), screenshot_(options.screenshot), screenshotFrame_(options.frames) {
    if (options.record || options.screenshot) fixedSeconds_ = engine.Options().fixedDeltaTime;
  }

  float NextFrameSeconds() override {
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return fixedSeconds_.value_or(seconds);
  }

  void FrameDone(int frame) override {
    if (screenshot_ && frame == screenshotFrame_) renderer_.SaveScreenshot(*screenshot_);
    window_.Present();
  }

 private:
  using Clock = std::chrono::steady_clock;

  host::render::Window& window_;
  const host::render::Renderer& renderer_;
  std::optional<std::filesystem::path> screenshot_;
  std::optional<int> screenshotFrame_;
  std::optional<float> fixedSeconds_;
  Clock::time_point last_ = Clock::now();
};

host::render::WindowOptions WindowOptionsFor(const Options& options) {
  host::render::WindowOptions windowOptions;
  if (options.screen) {
    windowOptions.width = options.screen->width;
    windowOptions.height = options.screen->height;
  }
  return windowOptions;
}

}  // namespace

void RunInWindow(const Options& options) {
  const std::uint64_t seed = options.seed.value_or(std::random_device{}());
  GameSession session(options, GameEngineOptions(options, seed));
  session.StartLogFile();
  host::Engine& engine = session.Engine();
  host::render::Window window(WindowOptionsFor(options));
  host::render::Renderer renderer(engine, window);
  std::unique_ptr<InputSource> autoplay;
  if (options.autoplay) autoplay = MakeAutoplayInput(engine, options.levels);
  WindowInput input(engine, window, autoplay.get());
  WindowPace pace(engine, options, window, renderer);
  const RecordingHeader header{seed, {window.DrawableWidth(), window.DrawableHeight()}};
  RunSession(session, input, pace, options, header);
}
