#pragma once

#include <functional>

#include "host/tween/Ease.h"
#include "host/tween/TargetIdentity.h"
#include "host/tween/TweenOptions.h"
#include "host/tween/TweenSlot.h"

namespace host::tween {

class TweenManager;

// What tween and sequence handles share: queries and control. A handle is a small value; once
// its tween has been killed (or has completed and been killed automatically) the handle is inert:
// every call is a safe no-op and every query answers false or 0. Control calls on a tween nested
// in a sequence do nothing; the sequence is controlled instead.
class TweenHandle {
 public:
  bool IsActive() const;
  // Active, not paused and not complete (a nested tween answers for its sequence).
  bool IsPlaying() const;
  // Seconds played since the delay ended, every loop included.
  float Elapsed() const;
  // Seconds of one play, delay and loops left out.
  float Duration() const;

  // Ends it at once; with `complete` it first jumps to the end and runs its callbacks.
  void Kill(bool complete = false) const;
  // Jumps to the end, runs the callbacks it passes and its completion callback. An endless loop
  // ends with the play it is in.
  void Complete() const;
  // Back to the start values and before the delay, paused; no callback runs.
  void Rewind() const;
  // Rewinds and plays again.
  void Restart() const;

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 protected:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, detail::SlotId id) : manager_(manager), id_(id) {}

  detail::Slot* LiveSlot() const;
  detail::Runner* LiveRunner() const;
  void SetPlaying(bool playing) const;
  void SetDelayTime(float seconds) const;
  void SetUnscaledTime(bool unscaled) const;
  void SetTargetIdentity(const void* identity, std::shared_ptr<host::detail::Lifetime> lifetime) const;
  void SetUpdateCallback(std::function<void()> callback) const;

  TweenManager* manager_ = nullptr;
  detail::SlotId id_;

  friend class TweenManager;
};

// The setters both handles share, returning the handle for chaining.
template <class Self>
class FluentHandle : public TweenHandle {
 public:
  Self Play() const {
    SetPlaying(true);
    return Me();
  }
  Self Pause() const {
    SetPlaying(false);
    return Me();
  }
  // Seconds to wait before the first play; Rewind waits again.
  Self SetDelay(float seconds) const {
    SetDelayTime(seconds);
    return Me();
  }
  // Unscaled tweens run on real time and go on while the time scale is 0.
  Self SetUnscaled(bool unscaled = true) const {
    SetUnscaledTime(unscaled);
    return Me();
  }
  // Whether completing kills it (the default). A tween kept alive can be rewound and restarted.
  Self SetAutoKill(bool autoKill) const {
    if (detail::Slot* slot = LiveSlot()) slot->autoKill = autoKill;
    return Me();
  }
  // The object that TweenManager::KillAll finds it by. When the target is a host object, its
  // destruction kills the tween without running callbacks.
  template <class T>
  Self SetTarget(const T* target) const {
    SetTargetIdentity(detail::TargetIdentity(target), detail::TargetLifetime(target));
    return Me();
  }
  // Runs once when the last play ends; replaces any earlier completion callback.
  Self OnComplete(std::function<void()> callback) const {
    if (detail::Slot* slot = LiveSlot()) slot->onComplete = std::move(callback);
    return Me();
  }
  // Runs after every step that moved it.
  Self OnUpdate(std::function<void()> callback) const {
    SetUpdateCallback(std::move(callback));
    return Me();
  }

 protected:
  using TweenHandle::TweenHandle;

 private:
  Self Me() const { return static_cast<const Self&>(*this); }
};

// A tween of one value. Settings that decide the start (relative) take effect only before it
// starts; set a tween up before adding it to a sequence.
class Tween final : public FluentHandle<Tween> {
 public:
  Tween() = default;

  Tween SetEase(Ease ease) const;
  // `count` plays (0 and 1 play once, -1 forever) joined as `type` says.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // The end value is a change from the start value.
  Tween SetRelative(bool relative = true) const;
  // Every value written is rounded to whole numbers.
  Tween SetSnapping(bool snapping = true) const;

 private:
  friend class TweenManager;
  using FluentHandle<Tween>::FluentHandle;
};

// Tweens, intervals and callbacks on one timeline. It is built before its first step; adding to
// a sequence that has started is an error.
class Sequence final : public FluentHandle<Sequence> {
 public:
  Sequence() = default;

  // `count` plays (0 and 1 play once, -1 forever), each from the beginning.
  Sequence SetLoops(int count) const;
  // Adds a tween at the end. The tween must be new: not yet advanced and in no other sequence.
  Sequence Append(const Tween& tween) const;
  // Adds a tween at the start of the item added last.
  Sequence Join(const Tween& tween) const;
  // Adds a tween at `seconds` from the start.
  Sequence Insert(float seconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float seconds, std::function<void()> callback) const;

 private:
  friend class TweenManager;
  using FluentHandle<Sequence>::FluentHandle;
};

}  // namespace host::tween
