#pragma once

#include "game/uikit/tween/Executable.h"
#include "game/uikit/tween/TweenSettings.h"
#include "host/tween/Tween.h"

namespace TweenComponents {

// A designer-placed tween of one property, run forward (to the finish value) or in reverse
// (back to the start value). The kinds supply the target and the tween; this base holds the
// settings and the rules of execution.
class TweenBase : public Executable {
 public:
  float Delay() const { return BaseSettings.StartDelay; }
  void SetDelay(float value) { BaseSettings.StartDelay = value < 0.0f ? 0.0f : value; }
  float Duration() const { return BaseSettings.Duration; }
  void SetDuration(float value) { BaseSettings.Duration = value < 0.0f ? 0.0f : value; }
  host::tween::Ease EaseType() const { return BaseSettings.EaseType; }
  void SetEaseType(host::tween::Ease value) { BaseSettings.EaseType = value; }
  int LoopCount() const { return LoopSettings.LoopCount; }
  void SetLoopCount(int value) { LoopSettings.LoopCount = value < -1 ? 0 : value; }
  host::tween::LoopType LoopType() const { return LoopSettings.LoopType; }
  void SetLoopType(host::tween::LoopType value) { LoopSettings.LoopType = value; }
  bool CanBeInterrupted() const { return ExecutionSettings.CanBeInterrupted; }
  void SetCanBeInterrupted(bool value) { ExecutionSettings.CanBeInterrupted = value; }
  bool ExecuteOnEnable() const { return ExecutionSettings.ExecuteOnEnable; }
  void SetExecuteOnEnable(bool value) { ExecutionSettings.ExecuteOnEnable = value; }
  bool StraightOnEnable() const { return ExecutionSettings.StraightOnEnable; }
  void SetStraightOnEnable(bool value) { ExecutionSettings.StraightOnEnable = value; }
  bool ResetValueOnExecute() const { return ExecutionSettings.ResetValueOnExecute; }
  void SetResetValueOnExecute(bool value) { ExecutionSettings.ResetValueOnExecute = value; }

  // Does nothing when CanBeExecuted refuses; otherwise resets when asked, reports the start and
  // starts the kind's tween, whose end completes the run.
  void Execute(bool straight) override;
  void OnExecutionCompelted() override;

  virtual void CheckValueOverrideOnAwake();
  virtual void ApplyCurrentValueAsStartValue() {}
  virtual bool CanBeExecuted() const;
  // Rewinds the tween to its start, delay included, and pauses it; the tween is kept.
  virtual void Stop();
  // Ends the tween without reporting a completion.
  virtual void Kill();
  virtual void Pause();
  // Puts the target to the start value (true) or the finish value (false).
  virtual void ResetValue(bool /*applyStartValue*/) {}

  const host::tween::Tween& RunningTween() const { return _tween; }

  static void RegisterType(host::content::TypeRegistry& registry);

  TweenBaseSettings BaseSettings;
  TweenLoopSettings LoopSettings;
  TweenExecutionSettings ExecutionSettings;
  bool OverrideValueOnAwake = false;

 protected:
  void OnCreate() override { CheckValueOverrideOnAwake(); }
  void OnEnable() override;

  // The tween of one run towards the finish value (straight) or the start value; an inert handle
  // when the kind has nothing to run.
  virtual host::tween::Tween CreateTween(bool /*straight*/) { return {}; }
  // Whether the loop settings apply to the kind's tweens.
  virtual bool AppliesLoops() const { return true; }

  host::tween::Tween _tween;
};

}  // namespace TweenComponents
