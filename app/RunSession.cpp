#include "app/RunSession.h"

#include <fmt/format.h>

#include <memory>

#include "app/SaveCheck.h"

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
  session.LoadStartScene();
  engine.Log().Info(fmt::format("Lanethrow starts with seed {} on a screen of {} x {}.", header.seed,
                                header.screen.width, header.screen.height));
  std::unique_ptr<InputRecorder> recorder;
  if (options.record) recorder = std::make_unique<InputRecorder>(*options.record, header);
  FrameRun run(engine, input, pace);
  run.SetFrameLimit(options.frames);
  run.SetRecorder(recorder.get());
  const int frames = run.Run();
  if (recorder) recorder->Finish(frames);
  session.RequireStartSceneLoaded();
  RequireSaveKept();
}
