#include "host/tween/TweenManager.h"

#include <algorithm>

#include "host/Engine.h"

namespace host::tween {

using detail::kNoSlot;
using detail::Slot;
using detail::SlotId;
using detail::SlotState;

namespace {

template <class T>
detail::ValueAccess Accessor(std::function<T()> getter, std::function<void(T)> setter) {
  return detail::GetterSetter<T>{std::move(getter), std::move(setter)};
}

detail::Motion MotionTo(Vector4 endValue) {
  detail::Motion motion;
  motion.endValue = endValue;
  return motion;
}

std::size_t ListOf(const Slot& slot) { return slot.unscaled ? 1 : 0; }

}  // namespace

TweenManager::DispatchScope::~DispatchScope() {
  if (--manager_.depth_ == 0) manager_.Flush();
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine_.Stage(FrameStage::Tweens).Add(this, &TweenManager::OnTweenStage);
}

TweenManager::~TweenManager() { engine_.Stage(FrameStage::Tweens).Remove(this, &TweenManager::OnTweenStage); }

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration) {
  return Start(Accessor(std::move(getter), std::move(setter)), MotionTo({endValue, 0.0f, 0.0f, 0.0f}), duration);
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                       float duration) {
  return Start(Accessor(std::move(getter), std::move(setter)), MotionTo({endValue.x, endValue.y, 0.0f, 0.0f}),
               duration);
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                       float duration) {
  return Start(Accessor(std::move(getter), std::move(setter)), MotionTo({endValue.x, endValue.y, endValue.z, 0.0f}),
               duration);
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                       float duration) {
  return Start(Accessor(std::move(getter), std::move(setter)), MotionTo(endValue.ToVector4()), duration);
}

Tween TweenManager::ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                               Vector3 endEulerDegrees, float duration, RotateMode mode) {
  detail::Motion motion = MotionTo({endEulerDegrees.x, endEulerDegrees.y, endEulerDegrees.z, 0.0f});
  motion.rotateMode = mode;
  return Start(Accessor(std::move(getter), std::move(setter)), std::move(motion), duration);
}

Sequence TweenManager::NewSequence() {
  const Slot& slot = NewSlot(true);
  return Sequence(this, {slot.index, slot.generation});
}

Tween TweenManager::Start(detail::ValueAccess access, detail::Motion motion, float duration, const Object* bound) {
  Slot& slot = NewSlot(false);
  slot.access = std::move(access);
  slot.motion = motion;
  slot.duration = std::max(duration, 0.0f);
  if (bound != nullptr) {
    slot.target = detail::TargetIdentity(bound);
    slot.targetLifetime = bound->Lifetime();
    slot.boundLifetime = slot.targetLifetime;
  }
  return Tween(this, {slot.index, slot.generation});
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  // Stale entries cost a skip each; dropping them once they are a quarter of a list keeps both the
  // skipping and the compacting cheap.
  for (std::size_t list = 0; list < lists_.size(); ++list) {
    if (depth_ == 0 && staleEntries_[list] > 0 && staleEntries_[list] * 4 >= lists_[list].size()) Compact(list);
  }
  DispatchScope scope(*this);
  stepping_ = true;
  AdvanceList(0, deltaTime);
  AdvanceList(1, unscaledDeltaTime);
  stepping_ = false;
  ++step_;
}

void TweenManager::OnTweenStage() { Step(engine_.Time().DeltaTime(), engine_.Time().UnscaledDeltaTime()); }

Slot& TweenManager::At(std::uint32_t index) const { return chunks_[index >> kChunkBits][index & (kChunkSize - 1)]; }

Slot* TweenManager::Find(SlotId id) const {
  if (id.index >= slotCount_) return nullptr;
  Slot& slot = At(id.index);
  return slot.generation == id.generation && slot.state == SlotState::Live ? &slot : nullptr;
}

Slot* TweenManager::FindTopLevel(SlotId id) const {
  Slot* slot = Find(id);
  return slot != nullptr && slot->parent == kNoSlot ? slot : nullptr;
}

Slot& TweenManager::NewSlot(bool sequence) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    if (slotCount_ == chunks_.size() * kChunkSize) {
      chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
      // Room for the steps of a typical sequence in every slot, so that reusing a slot for a
      // longer sequence than it last held does not allocate.
      for (std::uint32_t i = 0; i < kChunkSize; ++i) chunks_.back()[i].items.reserve(kTypicalSequenceItems);
      // Every slot may be free or dead at once: the lists of them never grow in play.
      free_.reserve(chunks_.size() * kChunkSize);
      graveyard_.reserve(chunks_.size() * kChunkSize);
    }
    index = slotCount_++;
    At(index).index = index;
  }
  Slot& slot = At(index);
  slot.state = SlotState::Live;
  slot.isSequence = sequence;
  slot.readyStep = stepping_ ? step_ + 1 : step_;
  Enlist(slot);
  return slot;
}

void TweenManager::Enlist(Slot& slot) {
  const std::size_t list = ListOf(slot);
  // Dropping stale entries before the list would grow keeps it as long as the live tweens need.
  if (lists_[list].size() == lists_[list].capacity() && depth_ == 0) Compact(list);
  lists_[list].push_back({slot.index, ++slot.ticket});
}

void TweenManager::Unlist(const Slot& slot) { ++staleEntries_[ListOf(slot)]; }

void TweenManager::Compact(std::size_t list) {
  std::erase_if(lists_[list], [this](const ListEntry& entry) { return At(entry.index).ticket != entry.ticket; });
  staleEntries_[list] = 0;
}

void TweenManager::KillSlot(Slot& slot) {
  if (slot.state != SlotState::Live) return;
  if (slot.parent == kNoSlot) Unlist(slot);
  slot.state = SlotState::Dead;
  ++slot.generation;
  ++slot.ticket;
  ++slot.epoch;
  for (const detail::SequenceItem& item : slot.items) {
    if (Slot* child = Find(item.tween)) KillSlot(*child);
  }
  graveyard_.push_back(slot.index);
}

void TweenManager::Flush() {
  while (!graveyard_.empty()) {
    Slot& slot = At(graveyard_.back());
    graveyard_.pop_back();
    // The settings of a new slot, with the counters that tell its lives apart and the storage of
    // its lists.
    Slot fresh;
    fresh.index = slot.index;
    fresh.generation = slot.generation;
    fresh.ticket = slot.ticket;
    fresh.epoch = slot.epoch;
    fresh.items = std::move(slot.items);
    fresh.items.clear();
    fresh.shakePath = std::move(slot.shakePath);
    fresh.shakePath.clear();
    slot = std::move(fresh);
    free_.push_back(slot.index);
  }
}

bool TweenManager::TargetGone(const Slot& slot) const {
  const auto gone = [](const std::shared_ptr<host::detail::Lifetime>& lifetime) {
    return lifetime != nullptr && !lifetime->alive;
  };
  return gone(slot.targetLifetime) || gone(slot.boundLifetime);
}

int TweenManager::KillAllWithTarget(const void* identity, bool complete) {
  if (identity == nullptr) return 0;
  DispatchScope scope(*this);
  int killed = 0;
  for (std::size_t list = 0; list < lists_.size(); ++list) {
    const std::size_t count = lists_[list].size();
    for (std::size_t i = 0; i < count; ++i) {
      const ListEntry entry = lists_[list][i];
      Slot& slot = At(entry.index);
      if (slot.ticket != entry.ticket || slot.target != identity) continue;
      const std::uint32_t generation = slot.generation;
      if (complete) CompleteSlot(slot);
      if (slot.generation == generation) KillSlot(slot);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::SetPlaying(SlotId id, bool playing) {
  if (Slot* slot = FindTopLevel(id)) slot->playing = playing;
}

void TweenManager::SetUnscaled(SlotId id, bool unscaled) {
  Slot* slot = Find(id);
  if (slot == nullptr || slot->unscaled == unscaled) return;
  if (slot->parent != kNoSlot) {
    slot->unscaled = unscaled;
    return;
  }
  Unlist(*slot);
  slot->unscaled = unscaled;
  Enlist(*slot);
}

void TweenManager::Kill(SlotId id, bool complete) {
  Slot* slot = FindTopLevel(id);
  if (slot == nullptr) return;
  DispatchScope scope(*this);
  if (complete) CompleteSlot(*slot);
  if (slot->generation == id.generation) KillSlot(*slot);
}

void TweenManager::Complete(SlotId id) {
  if (Slot* slot = FindTopLevel(id)) {
    DispatchScope scope(*this);
    CompleteSlot(*slot);
  }
}

void TweenManager::CompleteSlot(Slot& slot) {
  if (slot.completed) return;
  if (TargetGone(slot)) {
    KillSlot(slot);
    return;
  }
  GoTo(slot, slot.position, true);
}

void TweenManager::Rewind(SlotId id, bool play) {
  Slot* slot = FindTopLevel(id);
  if (slot == nullptr) return;
  DispatchScope scope(*this);
  if (TargetGone(*slot)) {
    KillSlot(*slot);
    return;
  }
  RewindSlot(*slot);
  if (slot->generation == id.generation) slot->playing = play;
}

}  // namespace host::tween
