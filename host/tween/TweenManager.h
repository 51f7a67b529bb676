#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/tween/Ease.h"
#include "host/tween/Motion.h"
#include "host/tween/TargetIdentity.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenOptions.h"
#include "host/tween/TweenSlot.h"
#include "host/tween/ValueAccess.h"

namespace host {
class Engine;
class Object;
}  // namespace host

namespace host::tween {

// Runs the tweens and sequences of one engine: engine.Service<TweenManager>(). It advances them
// in the engine's tween stage, scaled ones by the frame time and then unscaled ones by the real
// frame time. A tween plays as soon as it is made and starts advancing in the next tween step
// (in that same step, when made before it in the frame); it fixes its start values there, after
// its delay, from wherever its target is then. Tweens live in a pool: advancing them allocates
// nothing, and a killed tween's storage serves the next one. Callbacks may make, kill or
// complete any tween, their own included; an exception escaping one is logged.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
  Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
  Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
  // A rotation towards Euler angles in degrees.
  Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEulerDegrees,
                   float duration, RotateMode mode = RotateMode::ShortWay);
  Sequence NewSequence();

  // Kills every tween and sequence whose target is `target` (tweens nested in a sequence go with
  // their sequence) and returns how many it killed.
  template <class T>
  int KillAll(const T* target, bool complete = false) {
    return KillAllWithTarget(detail::TargetIdentity(target), complete);
  }

  // The ease of tweens that set none.
  Ease DefaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? kLibraryDefaultEase : ease; }

  // One tween step; the engine's tween stage calls it with the frame's times.
  void Step(float deltaTime, float unscaledDeltaTime);

  // Starts a tween of any value and motion; the helpers of this library build on it. A `bound`
  // object is what the tween writes to: it becomes the default target, and its destruction ends
  // the tween.
  Tween Start(detail::ValueAccess access, detail::Motion motion, float duration, const Object* bound = nullptr);

 private:
  friend class TweenHandle;
  friend class Sequence;

  struct ListEntry {
    std::uint32_t index;
    std::uint32_t ticket;
  };
  using UpdateList = std::vector<ListEntry>;

  // Counts the calls under way that may run user code; killed slots are recycled when the
  // outermost one ends, so no callback ever outlives its storage.
  class DispatchScope {
   public:
    explicit DispatchScope(TweenManager& manager) : manager_(manager) { ++manager_.depth_; }
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

   private:
    TweenManager& manager_;
  };

  // Pool and update lists (TweenManager.cpp).
  detail::Slot& At(std::uint32_t index) const;
  detail::Slot* Find(detail::SlotId id) const;
  detail::Slot* FindTopLevel(detail::SlotId id) const;
  detail::Slot& NewSlot(bool sequence);
  void Enlist(detail::Slot& slot);
  void Unlist(const detail::Slot& slot);
  void Compact(std::size_t list);
  void KillSlot(detail::Slot& slot);
  void Flush();
  bool TargetGone(const detail::Slot& slot) const;
  int KillAllWithTarget(const void* identity, bool complete);
  void OnTweenStage();

  // Control, for the handles (TweenManager.cpp).
  void SetPlaying(detail::SlotId id, bool playing);
  void SetUnscaled(detail::SlotId id, bool unscaled);
  void Kill(detail::SlotId id, bool complete);
  void Complete(detail::SlotId id);
  void Rewind(detail::SlotId id, bool play);
  void CompleteSlot(detail::Slot& slot);

  // Building sequences (SequenceLayout.cpp).
  void PlaceTween(detail::Slot& sequence, double at, const Tween& tween);
  void PlaceCallback(detail::Slot& sequence, double at, std::function<void()> callback);
  void Extend(detail::Slot& sequence, double seconds);
  void Insert(detail::Slot& sequence, detail::SequenceItem item);

  // Timelines (TweenPlayback.cpp).
  void AdvanceList(std::size_t list, float delta);
  void GoTo(detail::Slot& slot, double position, bool finish) {
    slot.isSequence ? GoToSequence(slot, position, finish) : GoToTween(slot, position, finish);
  }
  void GoToTween(detail::Slot& slot, double position, bool finish);
  void GoToSequence(detail::Slot& slot, double position, bool finish);
  bool RunItemsTo(detail::Slot& sequence, double time);
  void RewindItems(detail::Slot& sequence);
  void RewindSlot(detail::Slot& slot);
  void Apply(detail::Slot& slot, int loop, float fraction);
  void Finish(detail::Slot& slot);
  void Notify(detail::Slot& slot, std::function<void()> detail::Slot::*callback);
  void Call(const std::function<void()>& callback);

  // Slots come in chunks that never move, so a slot may be held while callbacks make more.
  static constexpr std::uint32_t kChunkBits = 8;
  static constexpr std::uint32_t kChunkSize = 1u << kChunkBits;
  static constexpr std::size_t kTypicalSequenceItems = 8;

  Engine& engine_;
  std::vector<std::unique_ptr<detail::Slot[]>> chunks_;
  std::uint32_t slotCount_ = 0;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> graveyard_;
  // Top-level slots in order of creation, scaled then unscaled; entries whose ticket no longer
  // matches their slot are stale and skipped until compacted.
  std::array<UpdateList, 2> lists_;
  std::array<std::size_t, 2> staleEntries_{};
  std::uint32_t step_ = 0;
  int depth_ = 0;
  bool stepping_ = false;
  Ease defaultEase_ = kLibraryDefaultEase;
};

}  // namespace host::tween
