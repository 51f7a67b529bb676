#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "host/Engine.h"
#include "host/core/Time.h"
#include "host/math/Mathf.h"
#include "host/tween/TweenManager.h"

namespace host::tween {

using detail::kNoSlot;
using detail::Slot;

namespace {

bool Endless(const Slot& slot) { return slot.loops < 0; }
int Plays(const Slot& slot) { return std::max(slot.loops, 1); }

Vector4 Snapped(Vector4 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)}; }

// Whether nothing has moved or killed the slot since `epoch` was taken.
bool Unchanged(const Slot& slot, std::uint32_t epoch) { return slot.epoch == epoch; }

}  // namespace

void TweenManager::AdvanceList(std::size_t list, float delta) {
  // Entries added meanwhile belong to tweens made during this step, which wait for the next.
  const std::size_t count = lists_[list].size();
  for (std::size_t i = 0; i < count; ++i) {
    const ListEntry entry = lists_[list][i];
    Slot& slot = At(entry.index);
    if (slot.ticket != entry.ticket || !slot.playing || slot.completed || slot.readyStep > step_) continue;
    if (TargetGone(slot)) {
      KillSlot(slot);
      continue;
    }
    if (delta <= 0.0f && slot.started) continue;
    try {
      GoTo(slot, slot.position + delta, false);
    } catch (const std::exception& error) {
      engine_.Log().Error(fmt::format("Unhandled error in a tween: {}", error.what()));
      KillSlot(slot);
    } catch (...) {
      engine_.Log().Error("Unhandled error in a tween");
      KillSlot(slot);
    }
  }
}

void TweenManager::GoToTween(Slot& slot, double position, bool finish) {
  const std::uint32_t epoch = ++slot.epoch;
  slot.position = position;
  if (!finish && !Time::HasReached(position, slot.delay)) return;
  if (!slot.started) {
    slot.started = true;
    detail::Capture(slot.motion, slot.shakePath, detail::Read(slot.access), detail::IsRotation(slot.access),
                    engine_.Random());
  }
  const double length = slot.duration;
  const double plays = length > 0.0 ? std::max(position - slot.delay, 0.0) / length : 0.0;
  const int loop = static_cast<int>(plays);  // whole plays so far; plays is never negative
  const bool ends = finish || (!Endless(slot) && Time::HasReached(position - slot.delay, length * Plays(slot)));
  if (ends) {
    const int lastLoop = Endless(slot) ? loop : Plays(slot) - 1;
    slot.position = slot.delay + length * (lastLoop + 1);
    Apply(slot, lastLoop, 1.0f);
  } else {
    Apply(slot, loop, length > 0.0 ? static_cast<float>(plays - loop) : 1.0f);
  }
  if (!Unchanged(slot, epoch)) return;
  if (slot.onUpdate) Notify(slot, &Slot::onUpdate);
  if (ends && Unchanged(slot, epoch)) Finish(slot);
}

void TweenManager::GoToSequence(Slot& slot, double position, bool finish) {
  const std::uint32_t epoch = ++slot.epoch;
  slot.position = position;
  if (!finish && !Time::HasReached(position, slot.delay)) return;
  slot.started = true;
  const double length = slot.sequenceDuration;
  const bool endless = Endless(slot);
  const double played =
      finish ? length * (endless ? slot.loop + 1 : Plays(slot)) : std::max(position - slot.delay, 0.0);
  const bool ends = finish || (!endless && Time::HasReached(played, length * Plays(slot)));
  if (finish) slot.position = slot.delay + played;
  // Completing an endless sequence ends the play it is in. An endless one without length plays
  // once a step rather than without end.
  const bool emptyEndless = endless && length <= 0.0;
  bool loopedEmpty = false;
  while (!(finish && endless) && (endless || slot.loop < Plays(slot) - 1)) {
    const bool playOver = emptyEndless ? !loopedEmpty && slot.firstPending == slot.items.size()
                                       : Time::HasReached(played - length * slot.loop, length);
    if (!playOver) break;
    if (!RunItemsTo(slot, length)) return;
    ++slot.loop;
    RewindItems(slot);
    loopedEmpty = emptyEndless;
  }
  const double inLoop = ends ? length : std::clamp(played - length * slot.loop, 0.0, length);
  if (!RunItemsTo(slot, inLoop)) return;
  if (slot.onUpdate) Notify(slot, &Slot::onUpdate);
  if (ends && Unchanged(slot, epoch)) Finish(slot);
}

bool TweenManager::RunItemsTo(Slot& sequence, double time) {
  const std::uint32_t epoch = sequence.epoch;
  for (std::size_t i = sequence.firstPending; i < sequence.items.size(); ++i) {
    detail::SequenceItem& item = sequence.items[i];
    if (item.done) continue;
    if (!Time::HasReached(time, item.start)) break;
    const bool reachesEnd = Time::HasReached(time - item.start, item.span);
    if (item.tween.index == kNoSlot) {
      item.done = true;
      Call(item.callback);
    } else if (Slot* tween = Find(item.tween); tween == nullptr || TargetGone(*tween)) {
      if (tween != nullptr) KillSlot(*tween);
      item.done = true;
    } else {
      item.done = reachesEnd;
      GoToTween(*tween, reachesEnd ? item.span : time - item.start, reachesEnd);
    }
    if (!Unchanged(sequence, epoch)) return false;
  }
  while (sequence.firstPending < sequence.items.size() && sequence.items[sequence.firstPending].done) {
    ++sequence.firstPending;
  }
  return true;
}

void TweenManager::RewindItems(Slot& sequence) {
  // Last first, so a value that several items move ends at the first one's start.
  for (auto item = sequence.items.rbegin(); item != sequence.items.rend(); ++item) {
    item->done = false;
    Slot* tween = Find(item->tween);
    if (tween == nullptr) continue;
    if (TargetGone(*tween)) {
      KillSlot(*tween);
    } else {
      RewindSlot(*tween);
    }
  }
  sequence.firstPending = 0;
}

void TweenManager::RewindSlot(Slot& slot) {
  ++slot.epoch;
  if (slot.isSequence) {
    RewindItems(slot);
    slot.loop = 0;
  } else if (slot.started) {
    Apply(slot, 0, 0.0f);
  }
  slot.position = 0.0;
  slot.completed = false;
}

void TweenManager::Apply(Slot& slot, int loop, float fraction) {
  const bool backwards = slot.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float eased =
      Evaluate(slot.ease == Ease::Unset ? defaultEase_ : slot.ease, backwards ? 1.0f - fraction : fraction);
  const int increments = slot.loopType == LoopType::Incremental ? loop : 0;
  Vector4 value = detail::ValueAt(slot.motion, slot.shakePath, increments, eased);
  if (slot.motion.blendable) {
    const Vector4 change = value - slot.motion.applied;
    slot.motion.applied = value;
    value = detail::Read(slot.access) + change;
  }
  detail::Write(slot.access, slot.snapping ? Snapped(value) : value);
}

void TweenManager::Finish(Slot& slot) {
  const std::uint32_t epoch = slot.epoch;
  slot.completed = true;
  if (slot.onComplete) Notify(slot, &Slot::onComplete);
  if (Unchanged(slot, epoch) && slot.autoKill && slot.parent == kNoSlot) KillSlot(slot);
}

void TweenManager::Notify(Slot& slot, std::function<void()> Slot::*callback) {
  // Held outside the slot while it runs, so the callback may replace itself.
  std::function<void()> running;
  running.swap(slot.*callback);
  const std::uint32_t generation = slot.generation;
  Call(running);
  if (slot.generation == generation && !(slot.*callback)) running.swap(slot.*callback);
}

void TweenManager::Call(const std::function<void()>& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    engine_.Log().Error(fmt::format("Unhandled error in a tween callback: {}", error.what()));
  } catch (...) {
    engine_.Log().Error("Unhandled error in a tween callback");
  }
}

}  // namespace host::tween
