/*
 * Chains the inputs so that a failed scene, a quit signal and the end of the run's own input all
 * stop the frames in the same way, by a false from Read. RunSession sets up this chain, runs the
 * frames, and afterwards asks each link why the run ended. A failed scene becomes an exception, a
 * signal only a log line.
 */
#include "app/RunSession.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

#include "app/AppError.h"
#include "app/QuitSignals.h"
#include "app/SaveOnLeave.h"

namespace {

// The input of a run that ends at the first scene that cannot be loaded, the start scene or a
// level: with nothing to play, the run would go on for ever.
class UntilASceneFails final : public InputSource {
 public:
  UntilASceneFails(host::SceneManager& scenes, InputSource& input) : scenes_(scenes), input_(input) {
    scenes_.SceneLoadFailed.Add(this, &UntilASceneFails::Fail);
  }
  ~UntilASceneFails() override { scenes_.SceneLoadFailed.Remove(this, &UntilASceneFails::Fail); }
  UntilASceneFails(const UntilASceneFails&) = delete;
  UntilASceneFails& operator=(const UntilASceneFails&) = delete;

  bool Read(int frame, std::vector<host::ui::PointerInputEvent>& events) override {
    return !failure_ && input_.Read(frame, events);
  }
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  void Fail(const std::string& path, const std::string& reason) {
    // Keeps the first failure, the one that ended the run; later ones do not replace it.
    if (!failure_) failure_ = "the scene '" + path + "' could not be loaded: " + reason;
  }

  host::SceneManager& scenes_;
  InputSource& input_;
  std::optional<std::string> failure_;
};

}  // namespace

host::EngineOptions GameEngineOptions(const Options& options, std::uint64_t seed) {
  host::EngineOptions engineOptions;
  engineOptions.fixedDeltaTime = 1.0f / 60.0f;
  engineOptions.seed = seed;
  engineOptions.consoleLogLevel = options.logLevel;
  return engineOptions;
}

void RunSession(GameSession& session, InputSource& input, FramePace& pace, const Options& options,
                const RecordingHeader& header) {
  host::Engine& engine = session.Engine();
  UntilQuitSignal untilQuitSignal(input);
  // Has to listen before the start scene is loaded, or a failure of that load would go unnoticed.
  // It holds a reference to the signal input, which is declared first and so destroyed last.
  UntilASceneFails untilASceneFails(engine.Scenes(), untilQuitSignal);
  session.LoadStartScene();
  engine.Log().Info(fmt::format("Lanethrow starts with seed {} on a screen of {} x {}.", header.seed,
                                header.screen.width, header.screen.height));
  std::unique_ptr<InputRecorder> recorder;
  if (options.record) recorder = std::make_unique<InputRecorder>(*options.record, header);
  FrameRun run(engine, untilASceneFails, pace);
  run.SetFrameLimit(options.frames);
  // Null when no recording is asked for.
  run.SetRecorder(recorder.get());
  const int frames = run.Run();
  // Comes before the throw below, so a recording is finished with its frame count even when a
  // scene failed.
  if (recorder) recorder->Finish(frames);
  if (untilASceneFails.Failure()) throw AppError(ExitCode::Failure, *untilASceneFails.Failure());
  // A signal counts as a normal end: it is logged, and the save still follows.
  if (const int signal = untilQuitSignal.Received()) {
    engine.Log().Info(fmt::format("Quitting on signal {} after frame {}.", signal, frames));
  }
  SaveOnLeave();
}
