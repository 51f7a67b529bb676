#pragma once

#include "app/FrameRun.h"
#include "app/GameSession.h"
#include "app/InputRecording.h"
#include "app/Options.h"

// The engine options of a run with this seed: a fixed frame time of 1/60 s (for the frames that use
// it) and the console showing the log level asked for.
host::EngineOptions GameEngineOptions(const Options& options, std::uint64_t seed);

// Loads the start scene and runs frames until the input ends, the frame limit of the options is
// reached, a scene fails to load or a quit signal (SIGINT, SIGTERM) arrives, recording the input when the options ask
// for it. Throws AppError (a scene that failed to load, or a run that ends with its save not kept) or ContentException.
void RunSession(GameSession& session, InputSource& input, FramePace& pace, const Options& options,
                const RecordingHeader& header);
