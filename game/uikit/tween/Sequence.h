#pragma once

#include <vector>

#include "game/uikit/tween/Executable.h"
#include "host/core/Ref.h"

namespace TweenComponents {

// Runs its steps one after another, each forward: first to last when executed forward, last to
// first in reverse.
class Sequence : public Executable {
 public:
  void Execute(bool straight) override;
  // Lets go of the running step, which goes on running.
  void Stop();
  void StartTween();

  Executable* CurrentExecutable() const { return currentExecutable_.Get(); }
  bool IsPlaying() const { return isPlaying_; }

  static void RegisterType(host::content::TypeRegistry& registry);

  bool ExecuteOnEnable = false;
  bool StraightOnEnable = true;
  // Read by no step: the steps always run forward.
  bool ThrowStraightStateInTweens = false;
  bool CanBeInterrupted = true;
  std::vector<host::Ref<Executable>> SequenceList;

 protected:
  void OnEnable() override;

 private:
  void OnStepCompleted();
  // Moves to the next step in the run's direction; false past the end of the list.
  bool Advance();
  void Finish();

  int _currentIndex = 0;
  host::Ref<Executable> currentExecutable_;
  bool isPlaying_ = false;
};

}  // namespace TweenComponents
