/*
 * Carries out the calls on tween and sequence handles. A handle holds only a manager and an id,
 * and looks the id up afresh on each call, so a tween that is gone turns the call into a no-op.
 * Settings are written straight to the slot or its runner, play control is passed to the manager
 * by id, and building a sequence goes through the manager's placing calls.
 */
#include "host/tween/Tween.h"

#include <algorithm>

#include "host/tween/TweenManager.h"

namespace host::tween {

using detail::kNoSlot;
using detail::Lane;
using detail::Runner;
using detail::Slot;

// A default-made handle has no manager and so never finds a slot.
Slot* TweenHandle::LiveSlot() const { return manager_ != nullptr ? manager_->Find(id_) : nullptr; }

// For use within one call only: the manager can move a runner, as it does when a tween joins a
// sequence, so the pointer must not be kept.
Runner* TweenHandle::LiveRunner() const {
  const Slot* slot = LiveSlot();
  return slot != nullptr ? &manager_->Run(*slot) : nullptr;
}

bool TweenHandle::IsActive() const { return LiveSlot() != nullptr; }

bool TweenHandle::IsPlaying() const {
  const Slot* slot = LiveSlot();
  if (slot == nullptr) return false;
  // One step up is enough, since only a Tween can be placed in a sequence, never another sequence.
  if (slot->parent != kNoSlot) slot = &manager_->At(slot->parent);
  const Runner& runner = manager_->Run(*slot);
  return runner.playing && !runner.completed;
}

float TweenHandle::Elapsed() const {
  const Runner* runner = LiveRunner();
  // The position includes the delay: at position 3 with a delay of 1 this gives 2, and during the
  // delay 0.
  return runner != nullptr ? static_cast<float>(std::max(runner->position - runner->delay, 0.0)) : 0.0f;
}

float TweenHandle::Duration() const {
  const Slot* slot = LiveSlot();
  if (slot == nullptr) return 0.0f;
  const Runner& runner = manager_->Run(*slot);
  // The length of a sequence grows with its items and is kept in the slot, not in the runner.
  return runner.lane == Lane::Sequence ? static_cast<float>(slot->sequenceDuration) : runner.duration;
}

void TweenHandle::Kill(bool complete) const {
  if (manager_ != nullptr) manager_->Kill(id_, complete);
}

void TweenHandle::Complete() const {
  if (manager_ != nullptr) manager_->Complete(id_);
}

void TweenHandle::Rewind() const {
  // The flag tells the manager whether to play on after rewinding; Restart passes true.
  if (manager_ != nullptr) manager_->Rewind(id_, false);
}

void TweenHandle::Restart() const {
  if (manager_ != nullptr) manager_->Rewind(id_, true);
}

void TweenHandle::SetPlaying(bool playing) const {
  if (manager_ != nullptr) manager_->SetPlaying(id_, playing);
}

void TweenHandle::SetDelayTime(float seconds) const {
  if (Runner* runner = LiveRunner()) {
    // A negative delay counts as none. steadyUntil is reset along with it, as in the other setters
    // that change how the runner plays.
    runner->delay = std::max(seconds, 0.0f);
    runner->steadyUntil = detail::kUnsteady;
  }
}

void TweenHandle::SetUnscaledTime(bool unscaled) const {
  if (manager_ != nullptr) manager_->SetUnscaled(id_, unscaled);
}

void TweenHandle::SetTargetIdentity(const void* identity, std::shared_ptr<host::detail::Lifetime> lifetime) const {
  if (Slot* slot = LiveSlot()) {
    slot->target = identity;
    slot->targetLifetime = std::move(lifetime);
    // Comes last, so that the guard is updated from the new target and lifetime.
    manager_->UpdateGuard(*slot);
  }
}

void TweenHandle::SetUpdateCallback(std::function<void()> callback) const {
  if (Slot* slot = LiveSlot()) {
    // Tested before the move below, after which the content of `callback` can no longer be relied
    // on.
    if (callback) {
      Runner& runner = manager_->Run(*slot);
      runner.notifies = true;
      runner.steadyUntil = detail::kUnsteady;
    }
    slot->onUpdate = std::move(callback);
  }
}

Tween Tween::SetEase(Ease ease) const {
  if (Slot* slot = LiveSlot()) {
    slot->ease = ease;
    // The slot keeps the ease as asked for, while the runner gets what the manager makes of it, as
    // Unset stands for the manager's default.
    manager_->Run(*slot).ease = manager_->EaseFor(ease);
  }
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (Runner* runner = LiveRunner()) {
    runner->loops = count;
    runner->loopType = type;
    runner->steadyUntil = detail::kUnsteady;
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  // Read by Capture when the tween starts, so a later change does not alter a play under way.
  if (Slot* slot = LiveSlot()) slot->motion.relative = relative;
  return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
  if (Runner* runner = LiveRunner()) {
    runner->snapping = snapping;
    runner->steadyUntil = detail::kUnsteady;
  }
  return *this;
}

Sequence Sequence::SetLoops(int count) const {
  if (Runner* runner = LiveRunner()) runner->loops = count;
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  // Tweens of 2 and 3 seconds appended to an empty sequence start at 0 and 2 and make it 5 long.
  if (Slot* slot = LiveSlot()) manager_->PlaceTween(*slot, slot->sequenceDuration, tween);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  // After those two appends this is 2, the start of the second. Intervals and callbacks move
  // lastStart too, so a join follows whatever was added last.
  if (Slot* slot = LiveSlot()) manager_->PlaceTween(*slot, slot->lastStart, tween);
  return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  // Any time may be given: a negative one counts as 0, and one past the end lengthens the
  // sequence.
  if (Slot* slot = LiveSlot()) manager_->PlaceTween(*slot, seconds, tween);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (Slot* slot = LiveSlot()) manager_->Extend(*slot, seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // A tween appended next starts at this same time but is placed after the callback.
  if (Slot* slot = LiveSlot()) manager_->PlaceCallback(*slot, slot->sequenceDuration, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
  if (Slot* slot = LiveSlot()) manager_->PlaceCallback(*slot, seconds, std::move(callback));
  return *this;
}

}  // namespace host::tween
