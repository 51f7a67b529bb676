/*
 * Runs a list of executables as a chain in which each step's completion starts the next. Execute
 * picks the end of the list to begin from and hands over to StartTween, which subscribes to one
 * step and runs it; OnStepCompleted then moves the index and either calls StartTween again or
 * finishes. The index, the current step and the playing flag describe one run, and Stop clears the
 * last two. A listener is attached to at most one step at a time.
 */
#include "game/uikit/tween/Sequence.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"

namespace TweenComponents {

void Sequence::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<Sequence>("TweenComponents::Sequence")
      .Base<Executable>()
      .Field("ExecuteOnEnable", &Sequence::ExecuteOnEnable)
      .Field("StraightOnEnable", &Sequence::StraightOnEnable)
      .Field("ThrowStraightStateInTweens", &Sequence::ThrowStraightStateInTweens)
      .Field("CanBeInterrupted", &Sequence::CanBeInterrupted)
      .Field("SequenceList", &Sequence::SequenceList);
}

void Sequence::OnEnable() {
  if (ExecuteOnEnable) Execute(StraightOnEnable);
}

void Sequence::Execute(bool straight) {
  // A refused call leaves the current run untouched, and an empty list starts nothing and reports
  // nothing.
  if ((isPlaying_ && !CanBeInterrupted) || SequenceList.empty()) return;
  // Detaches from the step of an interrupted run first; otherwise its later completion would move
  // the new run's index.
  Stop();
  Executable::Execute(straight);
  // With three steps a forward run visits 0, 1, 2 and a reverse run 2, 1, 0.
  _currentIndex = IsStraight() ? 0 : static_cast<int>(SequenceList.size()) - 1;
  isPlaying_ = true;
  StartTween();
}

void Sequence::StartTween() {
  // A missing step is reported and passed over, so the run still ends.
  while (!SequenceList.at(_currentIndex)) {
    Engine().Log().Error(
        fmt::format("Sequence on object ({}) has no step at index {}!", GameObject().Name(), _currentIndex));
    if (!Advance()) {
      Finish();
      return;
    }
  }
  Executable& step = *SequenceList[_currentIndex];
  currentExecutable_ = step;
  if (&step == this) {
    Engine().Log().Error(fmt::format("Infinite loop! Sequence on object ({}) is trying to execute itself!",
                                     GameObject().Name()));
    return;
  }
  // Subscribed before the step starts, so a step that completes inside its own Execute call is
  // still heard.
  step.OnCompleted.Add(this, &Sequence::OnStepCompleted);
  step.Execute(true);
}

void Sequence::OnStepCompleted() {
  // Unsubscribing before moving on keeps a step that is listed twice from holding two
  // subscriptions.
  if (Executable* step = currentExecutable_.Get()) step->OnCompleted.Remove(this, &Sequence::OnStepCompleted);
  if (Advance()) {
    StartTween();
  } else {
    Finish();
  }
}

bool Sequence::Advance() {
  // In a reverse run the index goes from 0 to -1, which the lower bound below turns into the end
  // of the run.
  _currentIndex += IsStraight() ? 1 : -1;
  return _currentIndex >= 0 && _currentIndex < static_cast<int>(SequenceList.size());
}

void Sequence::Finish() {
  // Clears the playing flag before completion is reported, so a listener may execute the sequence
  // again even when it can't be interrupted.
  Stop();
  Executable::OnExecutionCompelted();
}

void Sequence::Stop() {
  if (Executable* step = currentExecutable_.Get()) {
    step->OnCompleted.Remove(this, &Sequence::OnStepCompleted);
    currentExecutable_.Reset();
  }
  isPlaying_ = false;
}

}  // namespace TweenComponents
