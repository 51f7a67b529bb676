/*
 * Lays out tweens, callbacks and intervals on a sequence's timeline before it starts. PlaceTween
 * and PlaceCallback build an item for Insert, which keeps the items in order of start time, while
 * Extend only moves the end. They share the slot's sequenceDuration and lastStart, which the
 * Append and Join calls of the handle use as places for the next item.
 */
#include <algorithm>
#include <stdexcept>

#include "host/core/Errors.h"
#include "host/tween/TweenManager.h"

namespace host::tween {

using detail::kNoSlot;
using detail::Runner;
using detail::SequenceItem;
using detail::Slot;

namespace {

// Time already run counts as well as the started flag, so both must be clear.
bool Untouched(const Runner& runner) { return !runner.started && runner.position <= 0.0; }

void RequireUnstarted(const Runner& sequence) {
  if (!Untouched(sequence)) throw std::logic_error("A sequence cannot change once it has started.");
}

// A tween inside a sequence plays its loops one after the other, so an endless one plays once.
double Span(const Runner& tween) {
  // A delay of 0.5 and three plays of 2 seconds span 6.5; 0 loops count as one play.
  return tween.delay + static_cast<double>(tween.duration) * std::max(tween.loops, 1);
}

}  // namespace

// A handle that is dead or belongs to another manager is ignored, but a sequence that has started
// throws even then.
void TweenManager::PlaceTween(Slot& sequence, double at, const Tween& tween) {
  RequireUnstarted(Run(sequence));
  Slot* nested = tween.manager_ == this ? Find(tween.id_) : nullptr;
  if (nested == nullptr) return;
  if (nested->parent != kNoSlot || !Untouched(Run(*nested))) {
    throw ArgumentException("tween", "Only a tween that has not started and is in no sequence can join a sequence.");
  }
  Runner& runner = Run(*nested);
  // The timeline needs a finite span, so an endless tween is cut to one play before Span reads it.
  if (runner.loops < 0) runner.loops = 1;
  const double span = Span(runner);
  MoveRunner(*nested, kNested);
  nested->parent = sequence.index;
  SequenceItem item;
  item.start = std::max(at, 0.0);
  item.span = span;
  item.tween = tween.id_;
  Insert(sequence, std::move(item));
}

void TweenManager::PlaceCallback(Slot& sequence, double at, std::function<void()> callback) {
  RequireUnstarted(Run(sequence));
  SequenceItem item;
  item.start = std::max(at, 0.0);
  item.callback = std::move(callback);
  Insert(sequence, std::move(item));
}

void TweenManager::Extend(Slot& sequence, double seconds) {
  RequireUnstarted(Run(sequence));
  // Taken before the end moves, so a tween joined after an interval starts together with the
  // interval.
  sequence.lastStart = sequence.sequenceDuration;
  sequence.sequenceDuration += std::max(seconds, 0.0);
}

void TweenManager::Insert(Slot& sequence, SequenceItem item) {
  sequence.lastStart = item.start;
  sequence.sequenceDuration = std::max(sequence.sequenceDuration, item.start + item.span);
  // Finds the place after all items with the same start, so items at equal times keep the order in
  // which they were added.
  const auto place = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                                      [](double start, const SequenceItem& other) { return start < other.start; });
  sequence.items.insert(place, std::move(item));
}

}  // namespace host::tween
