#pragma once

#include <vector>

#include "game/uikit/tween/Executable.h"
#include "game/uikit/tween/TweenBase.h"
#include "host/core/Ref.h"

// Runs its tween components all at once and completes with its longest one.
class TweenGroupExecute : public TweenComponents::Executable {
 public:
  void Execute(bool isStraight) override;
  // Stops every member; the group's own state is left as it is.
  void Stop();
  // Keeps the present members and adds every tween component of this object and its active
  // descendants that is not listed yet.
  void GetTweensFromChilds();
  // The longest member by duration, the earliest among equals; unchanged for an empty list.
  void GetMaxDurationTween();

  TweenComponents::TweenBase* MaxDurationTween() const { return _maxDurationTween.Get(); }

  static void RegisterType(host::content::TypeRegistry& registry);

  bool _getTweensOnAwake = false;
  bool _findMaxDurationTweenOnExecute = false;
  std::vector<host::Ref<TweenComponents::TweenBase>> _tweensToExecute;

 protected:
  void OnCreate() override;
  void OnDestroy() override { StopListening(); }

 private:
  void OnMaxDurationTweenCompleted();
  void StopListening();

  host::Ref<TweenComponents::TweenBase> _maxDurationTween;
  host::Ref<TweenComponents::TweenBase> listened_;
};
