/*
 * Starts a set of tweens together and reports completion when the one with the greatest duration
 * completes. On creation the members are gathered if needed and that tween is chosen; Execute
 * subscribes to it, then starts the members. The subscribed tween is remembered apart from the
 * chosen one, and StopListening drops it on completion, on a new run and on destruction.
 */
#include "game/uikit/tween/TweenGroupExecute.h"

#include <algorithm>

#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"

void TweenGroupExecute::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<TweenGroupExecute>("TweenGroupExecute")
      .Base<TweenComponents::Executable>()
      .Field("_getTweensOnAwake", &TweenGroupExecute::_getTweensOnAwake)
      .Field("_findMaxDurationTweenOnExecute", &TweenGroupExecute::_findMaxDurationTweenOnExecute)
      .Field("_tweensToExecute", &TweenGroupExecute::_tweensToExecute);
}

void TweenGroupExecute::OnCreate() {
  // A list filled by hand is kept as it is unless gathering is asked for; an empty one is always
  // filled.
  if (_tweensToExecute.empty() || _getTweensOnAwake) GetTweensFromChilds();
  GetMaxDurationTween();
}

void TweenGroupExecute::GetTweensFromChilds() {
  // Empty entries are dropped first, so the list holds only present members before new ones are
  // appended.
  std::erase_if(_tweensToExecute, [](const host::Ref<TweenComponents::TweenBase>& tween) { return !tween; });
  std::vector<TweenComponents::TweenBase*> found;
  GameObject().GetComponentsInChildren(found);
  for (TweenComponents::TweenBase* tween : found) {
    // Without this check a tween that was listed by hand and also found among the children would
    // be executed twice per run.
    const bool listed = std::any_of(_tweensToExecute.begin(), _tweensToExecute.end(),
                                    [&](const host::Ref<TweenComponents::TweenBase>& member) { return member.Is(tween); });
    if (!listed) _tweensToExecute.emplace_back(tween);
  }
}

void TweenGroupExecute::GetMaxDurationTween() {
  TweenComponents::TweenBase* longest = nullptr;
  for (const host::Ref<TweenComponents::TweenBase>& member : _tweensToExecute) {
    TweenComponents::TweenBase* tween = member.Get();
    // The strict comparison keeps the first of equals: durations 1, 2, 2 choose the second member.
    // Start delay and loops are not weighed.
    if (tween != nullptr && (longest == nullptr || tween->Duration() > longest->Duration())) longest = tween;
  }
  if (longest != nullptr) _maxDurationTween = longest;
}

void TweenGroupExecute::Execute(bool isStraight) {
  if (!_maxDurationTween) return;
  if (_findMaxDurationTweenOnExecute) GetMaxDurationTween();
  // One subscription at a time, so a run interrupted by another still completes once.
  StopListening();
  // Kept separately because GetMaxDurationTween may choose another tween later, while the
  // subscription must be removed from the one that received it.
  listened_ = _maxDurationTween;
  listened_->OnCompleted.Add(this, &TweenGroupExecute::OnMaxDurationTweenCompleted);
  for (const host::Ref<TweenComponents::TweenBase>& member : _tweensToExecute) {
    if (member) member->Execute(isStraight);
  }
  Executable::Execute(isStraight);
}

void TweenGroupExecute::OnMaxDurationTweenCompleted() {
  // Dropped before reporting: a listener may execute the group again, and a later removal would
  // take away that new run's subscription.
  StopListening();
  Executable::OnExecutionCompelted();
}

void TweenGroupExecute::StopListening() {
  if (TweenComponents::TweenBase* tween = listened_.Get()) {
    tween->OnCompleted.Remove(this, &TweenGroupExecute::OnMaxDurationTweenCompleted);
  }
  listened_.Reset();
}

void TweenGroupExecute::Stop() {
  for (const host::Ref<TweenComponents::TweenBase>& member : _tweensToExecute) {
    if (member) member->Stop();
  }
}
