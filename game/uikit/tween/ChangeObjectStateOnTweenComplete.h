#pragma once

#include "game/uikit/tween/Executable.h"
#include "host/core/Ref.h"
#include "host/scene/GameObject.h"

// Shows an object when an executable completes forward and hides it when it completes in
// reverse; `_isInversed` swaps the two.
class ChangeObjectStateOnTweenComplete : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<TweenComponents::Executable> _targetTween;
  host::Ref<host::GameObject> _targetObject;
  bool _isInversed = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void OnTargetCompleted();
};
