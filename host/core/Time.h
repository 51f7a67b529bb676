#pragma once

namespace host {

// The clock of one engine. Gameplay reads the scaled values; UI and tutorials the unscaled ones.
class Time {
 public:
  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double TimeSinceStart() const { return time_; }
  double UnscaledTimeSinceStart() const { return unscaledTime_; }
  int FrameCount() const { return frameCount_; }

  float TimeScale() const { return timeScale_; }
  // A negative scale is an argument error.
  void SetTimeScale(float scale);

  // The longest real time one frame may advance scaled time by.
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds);

  // Whether a clock reading has reached a moment. Fixed-step runs land on a moment exactly in
  // decimal but not always in binary, so a hair's breadth counts as reached.
  static constexpr double kReachTolerance = 1e-6;
  static bool HasReached(double now, double moment) { return now + kReachTolerance >= moment; }

  // Starts a frame that lasted `realSeconds`; called by the engine only.
  void BeginFrame(float realSeconds);

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  int frameCount_ = 0;
  float timeScale_ = 1.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
};

}  // namespace host
