#pragma once

#include <optional>
#include <vector>

#include "app/InputSource.h"
#include "host/Engine.h"

class InputRecorder;

// How the frames of a run pass: how long each lasts, and what follows each one.
class FramePace {
 public:
  virtual ~FramePace() = default;
  virtual float NextFrameSeconds() = 0;
  virtual void FrameDone(int) {}
};

// Frames of the engine's fixed frame time, one after the other as fast as they run.
class FixedPace final : public FramePace {
 public:
  explicit FixedPace(const host::Engine& engine) : seconds_(engine.Options().fixedDeltaTime) {}
  float NextFrameSeconds() override { return seconds_; }

 private:
  float seconds_;
};

// Runs frames until the input ends or the frame limit is reached: each frame's pointer events go
// to the recorder, if any, and to the engine's pointer input before the frame runs. Returns the
// number of frames run.
class FrameRun {
 public:
  FrameRun(host::Engine& engine, InputSource& input, FramePace& pace);

  void SetFrameLimit(std::optional<int> frames) { frameLimit_ = frames; }
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  int Run();

 private:
  void LogEvents(int frame) const;

  host::Engine& engine_;
  InputSource& input_;
  FramePace& pace_;
  std::optional<int> frameLimit_;
  InputRecorder* recorder_ = nullptr;
  std::vector<host::ui::PointerInputEvent> events_;  // reused by every frame
};
