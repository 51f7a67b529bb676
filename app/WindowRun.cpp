#include "app/WindowRun.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/AppError.h"
#include "app/Autoplay.h"
#include "app/ContentWatch.h"
#include "app/FrameDeadline.h"
#include "app/PresentWaitCheck.h"
#include "app/RunSession.h"
#include "app/WindowInput.h"
#include "game/flow/services/GameSounds.h"
#include "host/audio/Mixer.h"
#include "host/platform/AppEvents.h"
#include "host/platform/Haptics.h"
#include "host/render/Renderer.h"
#include "host/render/SdlAssetSource.h"
#include "host/render/SdlAudioOutput.h"
#include "host/render/SdlRumble.h"
#include "host/render/Window.h"

namespace {

FrameDeadline::Clock::duration ClockSeconds(double seconds) {
  return std::chrono::duration_cast<FrameDeadline::Clock::duration>(std::chrono::duration<double>(seconds));
}

// Shows each frame once it ran, and takes the screenshot, if asked, of its frame before showing it.
// Frames are paced to the display's refresh (or --fps): by the display itself where showing a
// frame waits for it, else by sleeping to each frame's start. Frames of a fixed length (a recorded,
// replayed or screenshot run) are always paced to their own length, so they play at normal speed;
// --fast runs them as fast as they go.
class WindowPace final : public FramePace {
 public:
  WindowPace(const host::Engine& engine, const Options& options, host::render::Window& window,
             const host::render::Renderer& renderer)
      : window_(window), renderer_(renderer), screenshot_(options.screenshot), screenshotFrame_(options.frames) {
    const float fixedSeconds = engine.Options().fixedDeltaTime;
    const bool fixedFrames = options.record || options.replay || options.screenshot || options.fast;
    if (fixedFrames) fixedSeconds_ = fixedSeconds;
    if (options.fast) return;
    if (options.fps || fixedFrames) {
      deadline_.emplace(ClockSeconds(options.fps ? 1.0 / *options.fps : fixedSeconds), last_);
      return;
    }
    const Clock::duration refresh = ClockSeconds(1.0 / window.RefreshRate());
    deadline_.emplace(refresh, last_);
    presentCheck_.emplace(window.SwapWaitsForDisplay(), refresh);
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
    WaitForNextFrame();
  }

 private:
  using Clock = FrameDeadline::Clock;

  void WaitForNextFrame() {
    if (!deadline_) return;
    const Clock::time_point now = Clock::now();
    if (presentCheck_) {
      presentCheck_->FrameEnded(now);
      if (presentCheck_->Waits()) return;
    }
    std::this_thread::sleep_until(deadline_->NextStart(now));
  }

  host::render::Window& window_;
  const host::render::Renderer& renderer_;
  std::optional<std::filesystem::path> screenshot_;
  std::optional<int> screenshotFrame_;
  std::optional<float> fixedSeconds_;
  Clock::time_point last_ = Clock::now();
  std::optional<FrameDeadline> deadline_;
  std::optional<PresentWaitCheck> presentCheck_;  // when the display may be the one pacing
};

host::render::WindowOptions WindowOptionsFor(const Options& options, const ReplayInput* replay) {
  host::render::WindowOptions windowOptions;
  const std::optional<ScreenSize> screen = replay ? replay->Header().screen : options.screen;
  if (screen) {
    windowOptions.width = screen->width;
    windowOptions.height = screen->height;
  }
  windowOptions.vsync = !options.fast;
  return windowOptions;
}

// One session in the window, the first one opening it. True when content changed under --watch
// and the level is to be played again in a fresh session.
bool PlaySession(const Options& options, std::optional<host::render::Window>& window, ReplayInput* replay,
                 std::uint64_t seed) {
  GameSession session(
      options, GameEngineOptions(options, seed),
      options.packedContent ? std::make_unique<host::render::SdlAssetSource>(*options.packedContent) : nullptr);
  session.StartLogFile();
  host::Engine& engine = session.Engine();
  if (!window) window.emplace(WindowOptionsFor(options, replay));
  const ScreenSize drawable{window->DrawableWidth(), window->DrawableHeight()};
  // The recorded pointer positions are pixels of the recorded screen: on any other they miss.
  if (replay && drawable != replay->Header().screen) {
    const ScreenSize& recorded = replay->Header().screen;
    throw AppError(
        ExitCode::Failure,
        fmt::format("The window could only be made {}x{}, not the {}x{} of the recording {}.", drawable.width,
                    drawable.height, recorded.width, recorded.height, options.replay->string()));
  }
  host::render::Renderer renderer(engine, *window);
  host::render::SdlAudioOutput sound(engine.Service<host::audio::Mixer>(), engine.Log());
  engine.Service<GameSounds>().StartMusic();
  host::render::SdlRumble rumble(engine.Service<host::Haptics>());
  // The menus are for a person at the window: a recorded, replayed or self-playing run goes on as
  // its input says, and a designer under --watch sees the level at once after every change.
  engine.Service<host::AppEvents>().SetInteractive(!options.record && !options.replay && !options.autoplay &&
                                                   !options.watch);
  std::unique_ptr<InputSource> autoplay;
  if (options.autoplay) {
    autoplay = MakeAutoplayInput(engine, options.levels, options.playReport, *BotSkill::Named(options.skill));
  }
  WindowInput input(engine, *window, replay ? static_cast<InputSource*>(replay) : autoplay.get());
  WindowPace pace(engine, options, *window, renderer);
  const RecordingHeader header = replay ? replay->Header() : RecordingHeader{seed, drawable};
  if (!options.watch) {
    RunSession(session, input, pace, options, header);
    return false;
  }
  ContentWatch watch(engine, options, input);
  RunSession(session, watch, pace, options, header);
  return watch.RestartAsked();
}

}  // namespace

void RunInWindow(const Options& options) {
  std::unique_ptr<ReplayInput> replay;
  if (options.replay) replay = std::make_unique<ReplayInput>(*options.replay);
  const std::uint64_t seed = replay ? replay->Header().seed : options.seed.value_or(std::random_device{}());
  std::optional<host::render::Window> window;
  while (PlaySession(options, window, replay.get(), seed)) {
  }
}
