/*
 * Keeps the pool of tweens and sequences, starts them and carries out what their handles ask for.
 * A slot holds what is rarely touched, while its runner, a row in one of the lists, holds what
 * each step reads; slot and row point at each other, and both links must change together. The
 * frame stage calls Step, which walks the scaled and then the unscaled list. Calls that may run
 * user code hold a DispatchScope: killed slots wait in the graveyard and rows keep their places
 * until the outermost scope ends. Handles name a slot by index and generation, so one left from an
 * earlier life finds nothing.
 */
#include "host/tween/TweenManager.h"

#include <algorithm>

#include "host/Engine.h"

namespace host::tween {

using detail::kNoSlot;
using detail::Lane;
using detail::Runner;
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

// Only a plain, non-blendable value motion on a float gets a fast lane: Direct writes through the
// pointer, Setter calls the setter. Anything else needs the whole slot on every step and goes to
// General, even a blendable float.
Lane LaneOf(const detail::ValueAccess& access, const detail::Motion& motion) {
  if (motion.kind != detail::MotionKind::Value || motion.blendable) return Lane::General;
  if (std::holds_alternative<detail::FloatPointer>(access)) return Lane::Direct;
  return std::holds_alternative<detail::GetterSetter<float>>(access) ? Lane::Setter : Lane::General;
}

}  // namespace

// Scopes nest when a callback calls back into the manager, so only the one that brings the depth
// to zero may recycle slots.
TweenManager::DispatchScope::~DispatchScope() {
  if (--manager_.depth_ == 0) manager_.Flush();
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine_.Stage(FrameStage::Tweens).Add(this, &TweenManager::OnTweenStage);
  engine_.Scenes().SceneLoaded.Add(this, &TweenManager::MakeRoomForLoadedScenes);
}

TweenManager::~TweenManager() {
  engine_.Scenes().SceneLoaded.Remove(this, &TweenManager::MakeRoomForLoadedScenes);
  engine_.Stage(FrameStage::Tweens).Remove(this, &TweenManager::OnTweenStage);
}

// The engine has counted them: it listens to the loads from its construction, before any service.
void TweenManager::MakeRoomForLoadedScenes(Scene& /*loaded*/, LoadSceneMode /*mode*/) {
  Reserve(engine_.LoadedComponentCount());
}

// Slots come in whole chunks, so a count of 300 makes two chunks, 512 slots, while the runner
// lists reserve exactly 300 rows. Room already made is never given back.
void TweenManager::Reserve(std::size_t count) {
  while (chunks_.size() * kChunkSize < count) AddChunk();
  // Nested tweens are few: their list grows on its own.
  lists_[kScaled].reserve(count);
  lists_[kUnscaled].reserve(count);
}

void TweenManager::AddChunk() {
  chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
  // Room for the steps of a typical sequence in every slot, so that reusing a slot for a
  // longer sequence than it last held does not allocate.
  for (std::uint32_t i = 0; i < kChunkSize; ++i) chunks_.back()[i].items.reserve(kTypicalSequenceItems);
  // Every slot may be free or dead at once: the lists of them never grow in play.
  free_.reserve(chunks_.size() * kChunkSize);
  graveyard_.reserve(chunks_.size() * kChunkSize);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration) {
  return Start(Accessor(std::move(getter), std::move(setter)), MotionTo({endValue, 0.0f, 0.0f, 0.0f}), duration);
}

Tween TweenManager::To(float* value, float endValue, float duration, const Object* owner) {
  return Start(detail::FloatPointer{value}, MotionTo({endValue, 0.0f, 0.0f, 0.0f}), duration, owner);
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
  const Slot& slot = NewSlot(Lane::Sequence);
  return Sequence(this, {slot.index, slot.generation});
}

Tween TweenManager::Start(detail::ValueAccess access, detail::Motion motion, float duration, const Object* bound) {
  Slot& slot = NewSlot(LaneOf(access, motion));
  Runner& runner = Run(slot);
  runner.duration = std::max(duration, 0.0f);
  // The address is copied into the runner before the access is moved from, so that a steady step
  // can write the float without visiting the slot.
  if (const auto* pointer = std::get_if<detail::FloatPointer>(&access)) runner.value = pointer->value;
  slot.access = std::move(access);
  slot.motion = motion;
  if (bound != nullptr) {
    slot.target = detail::TargetIdentity(bound);
    slot.targetLifetime = bound->Lifetime();
    slot.boundLifetime = slot.targetLifetime;
    UpdateGuard(slot);
  }
  return Tween(this, {slot.index, slot.generation});
}

// Each runner holds its ease already resolved, so a new default must be worked out again for every
// live row, nested ones included. The slot keeps the tween's own choice, and EaseFor leaves a
// tween that set one unchanged.
void TweenManager::SetDefaultEase(Ease ease) {
  defaultEase_ = ease == Ease::Unset ? kLibraryDefaultEase : ease;
  for (Runners& runners : lists_) {
    for (Runner& runner : runners) {
      if (runner.slot != kNoSlot) runner.ease = EaseFor(At(runner.slot).ease);
    }
  }
}

void TweenManager::Step(float deltaTime, float unscaledDeltaTime) {
  // Stale rows cost a skip each; dropping them once they are a quarter of a list keeps both the
  // skipping and the compacting cheap.
  for (std::size_t list = 0; list < lists_.size(); ++list) {
    // With 100 rows, 25 stale ones trigger compaction and 24 do not. A Step called from a callback
    // must not compact, since a walk further up the stack still counts on its row numbers.
    if (depth_ == 0 && staleRows_[list] > 0 && staleRows_[list] * 4 >= lists_[list].size()) Compact(list);
  }
  DispatchScope scope(*this);
  // A list takes the runners it has when its turn comes, those of tweens made meanwhile excepted.
  const std::size_t unscaled = lists_[kUnscaled].size();
  // Read before any user code runs: an object destroyed during this step leaves the count ahead of
  // checkedDeaths_, so the next step looks at the lifetimes again.
  const std::uint32_t deaths = Object::DestroyedCount();
  stepping_ = true;
  AdvanceList(kScaled, lists_[kScaled].size(), lists_[kScaled].size(), deltaTime);
  // The second size is read after the scaled pass, so it takes in rows that pass added.
  // AdvanceList tells moved tweens from new ones among them by readyStep.
  AdvanceList(kUnscaled, unscaled, lists_[kUnscaled].size(), unscaledDeltaTime);
  stepping_ = false;
  ++step_;
  checkedDeaths_ = deaths;
}

void TweenManager::OnTweenStage() { Step(engine_.Time().DeltaTime(), engine_.Time().UnscaledDeltaTime()); }

// With chunks of 256, index 300 is entry 44 of chunk 1. There is no bounds check: the index must
// have been handed out by NewSlot.
Slot& TweenManager::At(std::uint32_t index) const { return chunks_[index >> kChunkBits][index & (kChunkSize - 1)]; }

Slot* TweenManager::Find(SlotId id) const {
  if (id.index >= slotCount_) return nullptr;
  Slot& slot = At(id.index);
  return slot.generation == id.generation && slot.state == SlotState::Live ? &slot : nullptr;
}

// A nested tween is driven by its sequence alone, so control through its own handle finds nothing
// and does nothing.
Slot* TweenManager::FindTopLevel(SlotId id) const {
  Slot* slot = Find(id);
  return slot != nullptr && slot->parent == kNoSlot ? slot : nullptr;
}

Slot& TweenManager::NewSlot(Lane lane) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    if (slotCount_ == chunks_.size() * kChunkSize) AddChunk();
    index = slotCount_++;
    At(index).index = index;
  }
  Slot& slot = At(index);
  slot.state = SlotState::Live;
  // A tween made while the lists are being walked becomes ready one step later, so it cannot also
  // advance in the step that made it.
  slot.readyStep = stepping_ ? step_ + 1 : step_;
  Runner runner;
  runner.slot = index;
  runner.lane = lane;
  runner.ease = defaultEase_;
  Enlist(slot, runner, kScaled);
  return slot;
}

void TweenManager::Enlist(Slot& slot, const Runner& runner, RunnerList list) {
  Runners& runners = lists_[list];
  // Dropping stale rows before the list would grow keeps it as long as the live tweens need.
  if (runners.size() == runners.capacity() && staleRows_[list] > 0 && depth_ == 0) Compact(list);
  slot.list = list;
  slot.row = static_cast<std::uint32_t>(runners.size());
  runners.push_back(runner);
}

void TweenManager::MoveRunner(Slot& slot, RunnerList list) {
  // Copied by value, because Unlist blanks the old row and Enlist may reallocate or compact the
  // list it adds to. The copy carries position and epoch along, so a step under way still
  // recognises its tween.
  const Runner runner = Run(slot);
  Unlist(slot);
  Enlist(slot, runner, list);
}

// The row stays where it is, so no other slot's row number changes. Clearing steadyUntil keeps the
// in-place path off the dead row, and AdvanceRow then skips it for having no slot.
void TweenManager::Unlist(Slot& slot) {
  Runner& runner = Run(slot);
  runner.slot = kNoSlot;
  runner.steadyUntil = detail::kUnsteady;
  ++staleRows_[slot.list];
}

void TweenManager::Compact(std::size_t list) {
  // In place and in order, telling every slot whose runner moves its new row.
  Runners& runners = lists_[list];
  std::uint32_t kept = 0;
  for (const Runner& runner : runners) {
    if (runner.slot == kNoSlot) continue;
    // Of rows A, stale, C, A stays put and C moves to row 1. Rows ahead of the first stale one
    // need neither a copy nor a visit to their slot.
    if (&runners[kept] != &runner) {
      runners[kept] = runner;
      At(runner.slot).row = kept;
    }
    ++kept;
  }
  runners.resize(kept);
  staleRows_[list] = 0;
}

// Callers hold a DispatchScope, whose end recycles the slot. The slot still points at its stale
// row until then, so a step under way can read the raised epoch there and stop. Raising the
// generation before the children go makes handles to the slot fail at once.
void TweenManager::KillSlot(Slot& slot) {
  if (slot.state != SlotState::Live) return;
  ++Run(slot).epoch;
  Unlist(slot);
  slot.state = SlotState::Dead;
  ++slot.generation;
  for (const detail::SequenceItem& item : slot.items) {
    if (Slot* child = Find(item.tween)) KillSlot(*child);
  }
  graveyard_.push_back(slot.index);
}

void TweenManager::Flush() {
  while (!graveyard_.empty()) {
    Slot& slot = At(graveyard_.back());
    graveyard_.pop_back();
    // The settings of a new slot, with the counter that tells its lives apart and the storage of
    // its lists.
    Slot fresh;
    fresh.index = slot.index;
    fresh.generation = slot.generation;
    fresh.items = std::move(slot.items);
    fresh.items.clear();
    fresh.shakePath = std::move(slot.shakePath);
    fresh.shakePath.clear();
    slot = std::move(fresh);
    // Offered for reuse only once reset. The generation carried over already differs from the one
    // old handles hold.
    free_.push_back(slot.index);
  }
}

// A missing lifetime counts as not gone, so a tween without objects is never ended here.
bool TweenManager::TargetGone(const Slot& slot) const {
  const auto gone = [](const std::shared_ptr<host::detail::Lifetime>& lifetime) {
    return lifetime != nullptr && !lifetime->alive;
  };
  return gone(slot.targetLifetime) || gone(slot.boundLifetime);
}

// Must follow any change to either lifetime: a steady step consults only the runner's guarded
// flag, not the slot.
void TweenManager::UpdateGuard(Slot& slot) {
  Runner& runner = Run(slot);
  runner.guarded = slot.targetLifetime != nullptr || slot.boundLifetime != nullptr;
  // The objects may have died before the tween was given them.
  runner.recheck = true;
  runner.steadyUntil = detail::kUnsteady;
}

int TweenManager::KillAllWithTarget(const void* identity, bool complete) {
  if (identity == nullptr) return 0;
  DispatchScope scope(*this);
  int killed = 0;
  for (std::size_t list : {kScaled, kUnscaled}) {
    const std::size_t count = lists_[list].size();
    for (std::size_t row = 0; row < count; ++row) {
      // Looked up by row each time, as completing a tween runs user code that may grow the list.
      // The scope keeps rows from shifting, and the fixed count leaves out rows added during the
      // walk.
      const std::uint32_t index = lists_[list][row].slot;
      if (index == kNoSlot) continue;
      Slot& slot = At(index);
      if (slot.target != identity) continue;
      const std::uint32_t generation = slot.generation;
      if (complete) CompleteSlot(slot);
      // Completing may already have killed the tween, through autoKill or its own callback; the
      // changed generation shows it. It counts as killed either way.
      if (slot.generation == generation) KillSlot(slot);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::SetPlaying(SlotId id, bool playing) {
  if (Slot* slot = FindTopLevel(id)) {
    Runner& runner = Run(*slot);
    // Its objects went unwatched while it stood.
    if (playing && !runner.playing) runner.recheck = true;
    runner.playing = playing;
    // The in-place step does not look at playing, so a paused tween has to be sent through
    // AdvanceRow, which does.
    runner.steadyUntil = detail::kUnsteady;
  }
}

void TweenManager::SetUnscaled(SlotId id, bool unscaled) {
  // A nested tween runs on its sequence's time.
  Slot* slot = FindTopLevel(id);
  const RunnerList list = unscaled ? kUnscaled : kScaled;
  if (slot != nullptr && slot->list != list) MoveRunner(*slot, list);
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

// Jumps to the end of the last play, or of the current play when endless. With delay 1, duration 2
// and 3 loops, a tween at 2.5 lands on 7; an endless one lands on 3. One already completed is left
// alone, and one whose object has died is killed without writing a value.
void TweenManager::CompleteSlot(Slot& slot) {
  Runner& runner = Run(slot);
  if (runner.completed) return;
  if (TargetGone(slot)) {
    KillSlot(slot);
    return;
  }
  GoTo(runner, runner.position, true);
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
  // Rewinding writes start values through setters, which may kill the tween, so its runner is
  // looked up afresh and touched only if the generation still matches.
  if (slot->generation == id.generation) Run(*slot).playing = play;
}

}  // namespace host::tween
