#include "host/tween/Tween.h"

#include <algorithm>

#include "host/tween/TweenManager.h"

namespace host::tween {

using detail::kNoSlot;
using detail::Slot;

Slot* TweenHandle::LiveSlot() const { return manager_ != nullptr ? manager_->Find(id_) : nullptr; }

bool TweenHandle::IsActive() const { return LiveSlot() != nullptr; }

bool TweenHandle::IsPlaying() const {
  const Slot* slot = LiveSlot();
  if (slot == nullptr) return false;
  if (slot->parent != kNoSlot) slot = &manager_->At(slot->parent);
  return slot->playing && !slot->completed;
}

float TweenHandle::Elapsed() const {
  const Slot* slot = LiveSlot();
  return slot != nullptr ? static_cast<float>(std::max(slot->position - slot->delay, 0.0)) : 0.0f;
}

float TweenHandle::Duration() const {
  const Slot* slot = LiveSlot();
  if (slot == nullptr) return 0.0f;
  return slot->isSequence ? static_cast<float>(slot->sequenceDuration) : slot->duration;
}

void TweenHandle::Kill(bool complete) const {
  if (manager_ != nullptr) manager_->Kill(id_, complete);
}

void TweenHandle::Complete() const {
  if (manager_ != nullptr) manager_->Complete(id_);
}

void TweenHandle::Rewind() const {
  if (manager_ != nullptr) manager_->Rewind(id_, false);
}

void TweenHandle::Restart() const {
  if (manager_ != nullptr) manager_->Rewind(id_, true);
}

void TweenHandle::SetPlaying(bool playing) const {
  if (manager_ != nullptr) manager_->SetPlaying(id_, playing);
}

void TweenHandle::SetUnscaledTime(bool unscaled) const {
  if (manager_ != nullptr) manager_->SetUnscaled(id_, unscaled);
}

void TweenHandle::SetTargetIdentity(const void* identity, std::shared_ptr<host::detail::Lifetime> lifetime) const {
  if (Slot* slot = LiveSlot()) {
    slot->target = identity;
    slot->targetLifetime = std::move(lifetime);
  }
}

Tween Tween::SetEase(Ease ease) const {
  if (Slot* slot = LiveSlot()) slot->ease = ease;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (Slot* slot = LiveSlot()) {
    slot->loops = count;
    slot->loopType = type;
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (Slot* slot = LiveSlot()) slot->motion.relative = relative;
  return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
  if (Slot* slot = LiveSlot()) slot->snapping = snapping;
  return *this;
}

Sequence Sequence::SetLoops(int count) const {
  if (Slot* slot = LiveSlot()) slot->loops = count;
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  if (Slot* slot = LiveSlot()) manager_->PlaceTween(*slot, slot->sequenceDuration, tween);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (Slot* slot = LiveSlot()) manager_->PlaceTween(*slot, slot->lastStart, tween);
  return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
  if (Slot* slot = LiveSlot()) manager_->PlaceTween(*slot, seconds, tween);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (Slot* slot = LiveSlot()) manager_->Extend(*slot, seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (Slot* slot = LiveSlot()) manager_->PlaceCallback(*slot, slot->sequenceDuration, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
  if (Slot* slot = LiveSlot()) manager_->PlaceCallback(*slot, seconds, std::move(callback));
  return *this;
}

}  // namespace host::tween
