/*
 * Carries out the run rules shared by the property tweens. Execute checks whether a run is
 * allowed, optionally resets the target, then asks the kind for a tween, configures it and keeps
 * its handle. That handle decides whether the next run may start and whose completion counts.
 */
#include "game/uikit/tween/TweenBase.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

void TweenBase::RegisterType(host::content::TypeRegistry& registry) {
  RegisterTweenSettings(registry);
  registry.Component<TweenBase>("TweenComponents::TweenBase")
      .Base<Executable>()
      .Field("BaseSettings", &TweenBase::BaseSettings)
      .Field("LoopSettings", &TweenBase::LoopSettings)
      .Field("ExecutionSettings", &TweenBase::ExecutionSettings)
      .Field("OverrideValueOnAwake", &TweenBase::OverrideValueOnAwake);
}

void TweenBase::OnEnable() {
  if (ExecuteOnEnable()) Execute(StraightOnEnable());
}

void TweenBase::CheckValueOverrideOnAwake() {
  if (OverrideValueOnAwake) {
    ResetValue(true);
  } else {
    ApplyCurrentValueAsStartValue();
  }
}

// A paused tween doesn't count as playing, so it can be replaced even when interruption is off.
bool TweenBase::CanBeExecuted() const { return !_tween.IsActive() || !_tween.IsPlaying() || CanBeInterrupted(); }

void TweenBase::Execute(bool straight) {
  if (!CanBeExecuted()) return;
  if (ResetValueOnExecute()) {
    Stop();
    // The stopped tween is replaced below; killing it returns it to the pool.
    Kill();
    // A forward run jumps to the start value and a reverse run to the finish value; without the
    // reset, the tween sets off from wherever the target is.
    ResetValue(straight);
  }
  Executable::Execute(straight);
  const host::tween::Tween tween = CreateTween(straight);
  tween.SetDelay(Delay()).SetEase(EaseType()).SetTarget(this);
  if (AppliesLoops()) tween.SetLoops(LoopCount(), LoopType());
  // Only the latest run reports: an earlier tween left running beside it must not complete it.
  tween.OnComplete([this, tween] {
    if (_tween == tween) OnExecutionCompelted();
  });
  _tween = tween;
}

void TweenBase::OnExecutionCompelted() {
  // Cleared before reporting, so a listener that executes this tween again is not refused and its
  // new handle is not wiped.
  _tween = {};
  Executable::OnExecutionCompelted();
}

void TweenBase::Stop() { _tween.Rewind(); }

void TweenBase::Kill() { _tween.Kill(); }

void TweenBase::Pause() { _tween.Pause(); }

}  // namespace TweenComponents
