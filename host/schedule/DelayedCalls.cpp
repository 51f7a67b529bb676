/*
 * Keeps delayed calls in one list and runs those due when RunDue() is invoked. Calls may schedule
 * or cancel others while the list is being walked, so entries are then only marked cancelled, and
 * Purge() erases them once depth_ is back to 0. That keeps the indices of the walk valid.
 */
#include "host/schedule/DelayedCalls.h"

#include <algorithm>

namespace host {

DelayedCallHandle DelayedCalls::Schedule(const Object& owner, std::function<void()> call, float delay) {
  return Add(owner, std::move(call), delay, -1.0f);
}

DelayedCallHandle DelayedCalls::ScheduleRepeating(const Object& owner, std::function<void()> call, float delay,
                                                  float interval) {
  return Add(owner, std::move(call), delay, std::max(interval, 0.0f));
}

DelayedCallHandle DelayedCalls::Add(const Object& owner, std::function<void()> call, float delay, float interval) {
  Entry& entry = entries_.emplace_back();
  entry.owner = &owner;
  // The shared lifetime record can still be read after the owner is gone; the owner pointer itself
  // is only compared, not followed.
  entry.ownerLifetime = owner.Lifetime();
  entry.call = std::move(call);
  entry.id = nextId_++;
  entry.dueTime = time_.TimeSinceStart() + std::max(delay, 0.0f);
  entry.interval = interval;
  // A call scheduled from inside a running call in frame 10 waits for frame 11, even with no
  // delay.
  entry.notBeforeFrame = depth_ > 0 ? time_.FrameCount() + 1 : time_.FrameCount();
  return {entry.id};
}

void DelayedCalls::Cancel(DelayedCallHandle handle) {
  for (Entry& entry : entries_) {
    if (entry.id == handle.id) entry.cancelled = true;
  }
  Purge();
}

void DelayedCalls::CancelAllOf(const Object& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner) entry.cancelled = true;
  }
  Purge();
}

bool DelayedCalls::IsPending(DelayedCallHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id && !e.cancelled; });
}

bool DelayedCalls::HasPending(const Object& owner) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.owner == &owner && !e.cancelled; });
}

void DelayedCalls::RunDue() {
  ++depth_;
  const std::size_t count = entries_.size();
  const double now = time_.TimeSinceStart();
  const int frame = time_.FrameCount();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.cancelled) continue;
    if (!entry.ownerLifetime->alive) {
      entry.cancelled = true;
      continue;
    }
    if (frame < entry.notBeforeFrame || !time_.HasReached(now, entry.dueTime)) continue;
    const bool repeats = entry.interval >= 0.0f;
    if (repeats) {
      // Counted from the due time, not from now, so lateness does not add up: due at 1.0 with
      // interval 0.5 and run at 1.1, it is next due at 1.5. After a long frame it catches up by
      // one call per frame.
      entry.dueTime += entry.interval;
      entry.notBeforeFrame = frame + 1;
    } else {
      // Marked before the call runs, so IsPending() is already false inside it.
      entry.cancelled = true;
    }
    // Taken out for the call, which may schedule more and move the entry.
    std::function<void()> call = std::move(entry.call);
    call();
    if (repeats) entries_[i].call = std::move(call);
  }
  --depth_;
  Purge();
}

void DelayedCalls::Purge() {
  if (depth_ != 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace host
