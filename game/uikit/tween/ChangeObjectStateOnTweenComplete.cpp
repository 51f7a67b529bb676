/*
 * Sets an object's active state whenever the watched executable completes. The state comes from
 * the direction of the run, not from a toggle, so repeated runs in one direction leave it
 * unchanged.
 */
#include "game/uikit/tween/ChangeObjectStateOnTweenComplete.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

void ChangeObjectStateOnTweenComplete::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ChangeObjectStateOnTweenComplete>("ChangeObjectStateOnTweenComplete")
      .Field("_targetTween", &ChangeObjectStateOnTweenComplete::_targetTween)
      .Field("_targetObject", &ChangeObjectStateOnTweenComplete::_targetObject)
      .Field("_isInversed", &ChangeObjectStateOnTweenComplete::_isInversed);
}

void ChangeObjectStateOnTweenComplete::OnCreate() {
  // With no tween there is nothing to subscribe to, so the component logs an error and stays idle.
  if (!_targetTween) {
    Engine().Log().Error(fmt::format("ChangeObjectStateOnTweenComplete on '{}' has no tween to watch", Name()));
    return;
  }
  _targetTween->OnCompleted.Add(this, &ChangeObjectStateOnTweenComplete::OnTargetCompleted);
}

void ChangeObjectStateOnTweenComplete::OnDestroy() {
  if (_targetTween) _targetTween->OnCompleted.Remove(this, &ChangeObjectStateOnTweenComplete::OnTargetCompleted);
}

void ChangeObjectStateOnTweenComplete::OnTargetCompleted() {
  // The inequality works as an exclusive or: a forward run with the flag clear gives true and
  // shows the object, a forward run with the flag set gives false and hides it, and a reverse run
  // with the flag set shows it.
  if (_targetObject) _targetObject->SetActive(_targetTween->IsStraight() != _isInversed);
}
