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
#include "host/tween/TweenRunner.h"
#include "host/tween/TweenSlot.h"
#include "host/tween/ValueAccess.h"

namespace host {
class Engine;
class Object;
class Scene;
enum class LoadSceneMode;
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
  // A float written straight, the cheapest tween there is. The float must outlive the tween: when
  // it is part of a host object, pass that object as `owner`, which becomes the default target and
  // whose destruction ends the tween.
  Tween To(float* value, float endValue, float duration, const Object* owner = nullptr);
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
  void SetDefaultEase(Ease ease);

  // One tween step; the engine's tween stage calls it with the frame's times.
  void Step(float deltaTime, float unscaledDeltaTime);

  // Room for `count` tweens alive at once, made now rather than in a frame. A loaded level asks
  // for one a component, which no level of the game comes near.
  void Reserve(std::size_t count);

  // Starts a tween of any value and motion; the helpers of this library build on it. A `bound`
  // object is what the tween writes to: it becomes the default target, and its destruction ends
  // the tween.
  Tween Start(detail::ValueAccess access, detail::Motion motion, float duration, const Object* bound = nullptr);

 private:
  friend class TweenHandle;
  friend class Tween;
  friend class Sequence;

  // The runners of top-level tweens and sequences in order of creation, scaled then unscaled, and
  // those of tweens nested in sequences, which their sequences advance.
  enum RunnerList : std::uint8_t { kScaled, kUnscaled, kNested, kRunnerLists };
  using Runners = std::vector<detail::Runner>;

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

  // Pool and runner lists (TweenManager.cpp). A runner may move whenever user code runs, so it is
  // looked up again through its slot afterwards rather than held.
  detail::Slot& At(std::uint32_t index) const;
  detail::Runner& Run(const detail::Slot& slot) { return lists_[slot.list][slot.row]; }
  detail::Slot* Find(detail::SlotId id) const;
  detail::Slot* FindTopLevel(detail::SlotId id) const;
  detail::Slot& NewSlot(detail::Lane lane);
  void AddChunk();
  void MakeRoomForLoadedScenes(Scene& loaded, LoadSceneMode mode);
  void Enlist(detail::Slot& slot, const detail::Runner& runner, RunnerList list);
  void MoveRunner(detail::Slot& slot, RunnerList list);
  void Unlist(detail::Slot& slot);
  void Compact(std::size_t list);
  void KillSlot(detail::Slot& slot);
  void Flush();
  bool TargetGone(const detail::Slot& slot) const;
  void UpdateGuard(detail::Slot& slot);
  Ease EaseFor(Ease own) const { return own == Ease::Unset ? defaultEase_ : own; }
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
  template <class Body>
  void Guarded(std::uint32_t index, Body&& body);
  void AdvanceList(std::size_t list, std::size_t settled, std::size_t count, double delta);
  void AdvanceSettled(std::size_t list, std::size_t count, double delta);
  void AdvanceRow(std::size_t list, std::size_t row, double delta);
  bool Steady(const detail::Runner& runner, double position) const;
  float StepInPlace(detail::Runner& runner, double position);
  void SetFloat(std::uint32_t index, float value);
  void GoTo(detail::Runner& runner, double position, bool finish) {
    runner.lane == detail::Lane::Sequence ? GoToSequence(At(runner.slot), position, finish)
                                          : GoToTween(runner, position, finish);
  }
  void GoToTween(detail::Runner& runner, double position, bool finish);
  detail::Runner& StartValues(std::uint32_t index);
  detail::PlayPoint Locate(std::uint32_t index, detail::Runner& runner, double position, bool finish);
  void EnterPlay(std::uint32_t index, detail::Runner& runner, int loop);
  void GoToSequence(detail::Slot& slot, double position, bool finish);
  bool RunItemsTo(detail::Slot& sequence, double time);
  void RewindItems(detail::Slot& sequence);
  void RewindSlot(detail::Slot& slot);
  void Apply(std::uint32_t index, const detail::Runner& runner, detail::PlayPoint point);
  void ApplyMotion(detail::Slot& slot, const detail::Runner& runner, int loop, float eased);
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
  // Rows of dead tweens are stale and skipped until compacted.
  std::array<Runners, kRunnerLists> lists_;
  std::array<std::size_t, kRunnerLists> staleRows_{};
  // `Object::DestroyedCount()` when every running guarded tween last had its objects looked at.
  std::uint32_t checkedDeaths_ = 0;
  std::uint32_t step_ = 0;
  int depth_ = 0;
  bool stepping_ = false;
  Ease defaultEase_ = kLibraryDefaultEase;
};

}  // namespace host::tween
