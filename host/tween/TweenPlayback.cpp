#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <variant>

#include "host/Engine.h"
#include "host/core/Time.h"
#include "host/math/Mathf.h"
#include "host/tween/TweenManager.h"

namespace host::tween {

using detail::kNoSlot;
using detail::Lane;
using detail::PlayPoint;
using detail::Runner;
using detail::Slot;

namespace {

bool Endless(const Runner& runner) { return runner.loops < 0; }
int Plays(const Runner& runner) { return std::max(runner.loops, 1); }
bool PlainFloat(Lane lane) { return lane == Lane::Setter || lane == Lane::Direct; }

// Wider than any rounding of positions, so that within it finding the play again gives the same.
constexpr double kSteadyMargin = 1e-7;

// How far a started tween at `position`, found in play `loop` and short of its end, may step
// forward and still be found in that play, short of its end: the whole of the play but for a
// margin at both of its bounds and the tolerance of its end. Only plain float tweens without an
// update callback or rounding step that way.
double SteadyUntil(const Runner& runner, double position, int loop) {
  const double length = runner.duration;
  if (!PlainFloat(runner.lane) || runner.notifies || runner.recheck || runner.snapping || length <= 0.0) {
    return detail::kUnsteady;
  }
  if (position < runner.playStart + kSteadyMargin) return detail::kUnsteady;
  double until = runner.delay + length * (loop + 1);
  if (!Endless(runner)) until = std::min(until, runner.delay + length * Plays(runner) - Time::kReachTolerance);
  return until - kSteadyMargin;
}

// How far a started tween is through the play it was last found in.
float FractionAt(const Runner& runner, double position) {
  return static_cast<float>(position - runner.playStart) / runner.duration;
}

// How far along its curve a play is at `fraction` of its time.
float CurveTime(const Runner& runner, float fraction) { return runner.backwards ? 1.0f - fraction : fraction; }

float PlayValue(const Runner& runner, float eased) { return detail::Mix(runner.playFrom, runner.playTo, eased); }

Vector4 Snapped(Vector4 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)}; }

}  // namespace

// The step of most running float tweens: short of where they were last found steady, which
// leaves the curve strictly inside its play and nothing to do but work out the value to write.
// Any step of the tween under way around it has nothing left to do either, so it need not be
// told of this one through the epoch.
inline float TweenManager::StepInPlace(Runner& runner, double position) {
  runner.position = position;
  return PlayValue(runner, detail::Curve(runner.ease, CurveTime(runner, FractionAt(runner, position))));
}

// Objects die seldom, so the lifetimes of a tween's objects are looked at only once one has.
inline bool TweenManager::Steady(const Runner& runner, double position) const {
  return position < runner.steadyUntil && !(runner.guarded && Object::DestroyedCount() != checkedDeaths_);
}

void TweenManager::SetFloat(std::uint32_t index, float value) {
  std::get<detail::GetterSetter<float>>(At(index).access).set(value);
}

// Runs part of a step of the tween in `index`; an exception escaping it is logged and ends the
// tween.
template <class Body>
void TweenManager::Guarded(std::uint32_t index, Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    engine_.Log().Error(fmt::format("Unhandled error in a tween: {}", error.what()));
    KillSlot(At(index));
  } catch (...) {
    engine_.Log().Error("Unhandled error in a tween");
    KillSlot(At(index));
  }
}

void TweenManager::AdvanceList(std::size_t list, std::size_t settled, std::size_t count, double delta) {
  // A step that moves no time only starts tweens.
  if (delta <= 0.0) {
    for (std::size_t row = 0; row < settled; ++row) AdvanceRow(list, row, delta);
  } else {
    AdvanceSettled(list, settled, delta);
  }
  // Rows added during the step: tweens moved here, which take this step, and tweens made in it,
  // which wait for the next.
  for (std::size_t row = settled; row < count; ++row) {
    const std::uint32_t index = lists_[list][row].slot;
    if (index != kNoSlot && At(index).readyStep <= step_) AdvanceRow(list, row, delta);
  }
}

void TweenManager::AdvanceSettled(std::size_t list, std::size_t count, double delta) {
  Runner* runner = lists_[list].data();
  Runner* end = runner + count;
  for (; runner != end; ++runner) {
    const double position = runner->position + delta;
    const bool steady = Steady(*runner, position);
    float value = 0.0f;
    if (steady) [[likely]] {
      value = StepInPlace(*runner, position);
      if (runner->value != nullptr) [[likely]] {
        *runner->value = value;
        continue;
      }
    }
    // The rest runs user code, which may make tweens and so move the list.
    const auto row = static_cast<std::size_t>(runner - lists_[list].data());
    if (steady) {
      const std::uint32_t index = runner->slot;
      Guarded(index, [&] { SetFloat(index, value); });
    } else {
      AdvanceRow(list, row, delta);
    }
    runner = lists_[list].data() + row;
    end = lists_[list].data() + count;
  }
}

void TweenManager::AdvanceRow(std::size_t list, std::size_t row, double delta) {
  Runner& runner = lists_[list][row];
  const std::uint32_t index = runner.slot;
  if (index == kNoSlot || !runner.playing || runner.completed) return;
  Guarded(index, [&] {
    if (runner.recheck || (runner.guarded && Object::DestroyedCount() != checkedDeaths_)) {
      runner.recheck = false;
      if (TargetGone(At(index))) {
        KillSlot(At(index));
        return;
      }
    }
    if (delta > 0.0 || !runner.started) GoTo(runner, runner.position + delta, false);
  });
}

void TweenManager::GoToTween(Runner& runner, double position, bool finish) {
  const std::uint32_t index = runner.slot;
  const std::uint32_t epoch = ++runner.epoch;
  runner.position = position;
  runner.steadyUntil = detail::kUnsteady;  // a jump may go back; the play is found again
  if (!finish && !Time::HasReached(position, runner.delay)) return;
  Runner* current = runner.started ? &runner : &StartValues(index);
  const PlayPoint point = Locate(index, *current, position, finish);
  if (point.ends) current->position = current->delay + static_cast<double>(current->duration) * (point.loop + 1);
  Apply(index, *current, point);
  // Only a direct write runs no user code, which may have moved the runner.
  if (current->lane != Lane::Direct) current = &Run(At(index));
  if (current->epoch != epoch) return;
  if (current->notifies) {
    Notify(At(index), &Slot::onUpdate);
    if (Run(At(index)).epoch != epoch) return;
  }
  if (point.ends) Finish(At(index));
}

Runner& TweenManager::StartValues(std::uint32_t index) {
  Slot& slot = At(index);
  Run(slot).started = true;
  const Vector4 current = detail::Read(slot.access);
  detail::Capture(slot.motion, slot.shakePath, current, detail::IsRotation(slot.access), engine_.Random());
  return Run(slot);
}

PlayPoint TweenManager::Locate(std::uint32_t index, Runner& runner, double position, bool finish) {
  const double length = runner.duration;
  const int loop = length > 0.0 ? static_cast<int>(std::max(position - runner.delay, 0.0) / length) : 0;
  if (finish || (!Endless(runner) && Time::HasReached(position - runner.delay, length * Plays(runner)))) {
    const int last = Endless(runner) ? loop : Plays(runner) - 1;
    EnterPlay(index, runner, last);
    return {last, 1.0f, true};
  }
  EnterPlay(index, runner, loop);
  runner.steadyUntil = SteadyUntil(runner, position, loop);
  return {loop, length > 0.0 ? FractionAt(runner, position) : 1.0f, false};
}

void TweenManager::EnterPlay(std::uint32_t index, Runner& runner, int loop) {
  runner.playStart = runner.delay + static_cast<double>(runner.duration) * loop;
  runner.backwards = runner.loopType == LoopType::Yoyo && loop % 2 == 1;
  if (!PlainFloat(runner.lane)) return;
  const detail::Motion& motion = At(index).motion;
  const int increments = runner.loopType == LoopType::Incremental ? loop : 0;
  const auto [from, to] = detail::IncrementedEnds(motion.start.x, motion.end.x, increments);
  runner.playFrom = from;
  runner.playTo = to;
}

void TweenManager::GoToSequence(Slot& slot, double position, bool finish) {
  Runner& runner = Run(slot);
  const std::uint32_t epoch = ++runner.epoch;
  runner.position = position;
  if (!finish && !Time::HasReached(position, runner.delay)) return;
  runner.started = true;
  const double length = slot.sequenceDuration;
  const bool endless = Endless(runner);
  const double played =
      finish ? length * (endless ? slot.loop + 1 : Plays(runner)) : std::max(position - runner.delay, 0.0);
  const bool ends = finish || (!endless && Time::HasReached(played, length * Plays(runner)));
  if (finish) runner.position = runner.delay + played;
  // Completing an endless sequence ends the play it is in. An endless one without length plays
  // once a step rather than without end.
  const bool emptyEndless = endless && length <= 0.0;
  bool loopedEmpty = false;
  while (!(finish && endless) && (endless || slot.loop < Plays(Run(slot)) - 1)) {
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
  if (Run(slot).notifies) Notify(slot, &Slot::onUpdate);
  if (ends && Run(slot).epoch == epoch) Finish(slot);
}

bool TweenManager::RunItemsTo(Slot& sequence, double time) {
  const std::uint32_t epoch = Run(sequence).epoch;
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
      GoToTween(Run(*tween), reachesEnd ? item.span : time - item.start, reachesEnd);
    }
    if (Run(sequence).epoch != epoch) return false;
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
  Runner& runner = Run(slot);
  ++runner.epoch;
  runner.steadyUntil = detail::kUnsteady;
  if (runner.lane == Lane::Sequence) {
    RewindItems(slot);
    slot.loop = 0;
  } else if (runner.started) {
    EnterPlay(slot.index, runner, 0);
    Apply(slot.index, runner, {});
  }
  Runner& rewound = Run(slot);
  rewound.position = 0.0;
  rewound.completed = false;
  rewound.recheck = true;
}

void TweenManager::Apply(std::uint32_t index, const Runner& runner, PlayPoint point) {
  const float eased = Evaluate(runner.ease, CurveTime(runner, point.fraction));
  if (!PlainFloat(runner.lane)) {
    ApplyMotion(At(index), runner, point.loop, eased);
    return;
  }
  float value = PlayValue(runner, eased);
  if (runner.snapping) value = Mathf::Round(value);
  if (runner.lane == Lane::Direct) {
    *runner.value = value;
  } else {
    SetFloat(index, value);
  }
}

void TweenManager::ApplyMotion(Slot& slot, const Runner& runner, int loop, float eased) {
  const bool snapping = runner.snapping;
  const int increments = runner.loopType == LoopType::Incremental ? loop : 0;
  Vector4 value = detail::ValueAt(slot.motion, slot.shakePath, increments, eased);
  if (slot.motion.blendable) {
    const Vector4 change = value - slot.motion.applied;
    slot.motion.applied = value;
    value = detail::Read(slot.access) + change;
  }
  detail::Write(slot.access, snapping ? Snapped(value) : value);
}

void TweenManager::Finish(Slot& slot) {
  Runner& runner = Run(slot);
  const std::uint32_t epoch = runner.epoch;
  runner.completed = true;
  if (slot.onComplete) Notify(slot, &Slot::onComplete);
  if (Run(slot).epoch == epoch && slot.autoKill && slot.parent == kNoSlot) KillSlot(slot);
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
