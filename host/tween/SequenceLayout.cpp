#include <algorithm>
#include <stdexcept>

#include "host/core/Errors.h"
#include "host/tween/TweenManager.h"

namespace host::tween {

using detail::kNoSlot;
using detail::SequenceItem;
using detail::Slot;

namespace {

void RequireUnstarted(const Slot& sequence) {
  if (sequence.started || sequence.position > 0.0) {
    throw std::logic_error("A sequence cannot change once it has started.");
  }
}

// A tween inside a sequence plays its loops one after the other, so an endless one plays once.
double Span(const Slot& tween) { return tween.delay + static_cast<double>(tween.duration) * std::max(tween.loops, 1); }

}  // namespace

void TweenManager::PlaceTween(Slot& sequence, double at, const Tween& tween) {
  RequireUnstarted(sequence);
  Slot* nested = tween.manager_ == this ? Find(tween.id_) : nullptr;
  if (nested == nullptr) return;
  if (nested->parent != kNoSlot || nested->started || nested->position > 0.0) {
    throw ArgumentException("tween", "Only a tween that has not started and is in no sequence can join a sequence.");
  }
  if (nested->loops < 0) nested->loops = 1;
  Unlist(*nested);
  ++nested->ticket;
  nested->parent = sequence.index;
  SequenceItem item;
  item.start = std::max(at, 0.0);
  item.span = Span(*nested);
  item.tween = tween.id_;
  Insert(sequence, std::move(item));
}

void TweenManager::PlaceCallback(Slot& sequence, double at, std::function<void()> callback) {
  RequireUnstarted(sequence);
  SequenceItem item;
  item.start = std::max(at, 0.0);
  item.callback = std::move(callback);
  Insert(sequence, std::move(item));
}

void TweenManager::Extend(Slot& sequence, double seconds) {
  RequireUnstarted(sequence);
  sequence.lastStart = sequence.sequenceDuration;
  sequence.sequenceDuration += std::max(seconds, 0.0);
}

void TweenManager::Insert(Slot& sequence, SequenceItem item) {
  sequence.lastStart = item.start;
  sequence.sequenceDuration = std::max(sequence.sequenceDuration, item.start + item.span);
  const auto place = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.start,
                                      [](double start, const SequenceItem& other) { return start < other.start; });
  sequence.items.insert(place, std::move(item));
}

}  // namespace host::tween
