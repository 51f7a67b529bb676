/*
 * Plays one run without a window: it settles the seed and screen size, builds a session with them,
 * chooses where the input comes from and hands all of it to RunSession.
 */
#include "app/HeadlessRun.h"

#include <memory>

#include "app/Autoplay.h"
#include "app/IdleInput.h"
#include "app/RunSession.h"
#include "host/platform/Screen.h"

namespace {

constexpr ScreenSize kHeadlessScreen{720, 1280};
constexpr std::uint64_t kHeadlessSeed = 1;

}  // namespace

void RunHeadless(const Options& options) {
  std::unique_ptr<ReplayInput> replay;
  // Read before the session exists, because the engine is created with the seed from the
  // recording's header.
  if (options.replay) replay = std::make_unique<ReplayInput>(*options.replay);
  const RecordingHeader header =
      replay ? replay->Header()
             : RecordingHeader{options.seed.value_or(kHeadlessSeed), options.screen.value_or(kHeadlessScreen)};
  GameSession session(options, GameEngineOptions(options, header.seed));
  session.StartLogFile();
  host::Engine& engine = session.Engine();
  engine.Service<host::Screen>().SetSize(header.screen.width, header.screen.height);
  std::unique_ptr<InputSource> input;
  if (replay) {
    // The header was copied out above, so it stays valid once the replay is moved.
    input = std::move(replay);
  } else if (options.autoplay) {
    input = MakeAutoplayInput(engine, options.levels, options.playReport, *BotSkill::Named(options.skill));
  } else {
    // Idle input without a last frame never ends a run, which is why the option checks ask for
    // --frames here.
    input = std::make_unique<IdleInput>();
  }
  FixedPace pace(engine);
  RunSession(session, *input, pace, options, header);
}
