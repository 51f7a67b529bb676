/*
 * Keeps started coroutines in a list and drives each through a cycle: Step() resumes it,
 * Schedule() turns the wait it left in its promise into a wake frame and time, and IsDue() tests
 * those in later steps. Finish() ends a routine and Purge() erases its entry. Routines can start
 * or stop others while running, so erasure waits until depth_ is 0.
 */
#include "host/schedule/RoutineScheduler.h"

#include <fmt/format.h>

#include <algorithm>

namespace host {

namespace {
std::string DescribeError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine) {
  Entry& entry = entries_.emplace_back();
  entry.handle = routine.Release();
  entry.owner = &owner;
  entry.ownerLifetime = owner.Lifetime();
  entry.id = nextId_++;
  // Copied out before the first step, which may grow the list and leave the entry reference
  // dangling. A routine that never waits is already finished when its handle is returned.
  const RoutineHandle handle{entry.id};
  ++depth_;
  Step(entries_.size() - 1);
  --depth_;
  Purge();
  return handle;
}

void RoutineScheduler::Step(std::size_t index) {
  Routine::Handle handle = entries_[index].handle;
  entries_[index].running = true;
  handle.resume();
  // The routine may have started others: the entry is found again by index.
  Entry& entry = entries_[index];
  // Cleared before Finish(), which would otherwise put off destroying the coroutine.
  entry.running = false;
  if (handle.done()) {
    if (handle.promise().error) {
      log_.Error(fmt::format("Unhandled error in a routine of '{}': {}",
                             entry.ownerLifetime->freed ? "" : entry.owner->Name(),
                             DescribeError(handle.promise().error)));
    }
    Finish(entry);
  } else if (entry.finished || !entry.ownerLifetime->alive) {
    Finish(entry);
  } else {
    Schedule(entry);
  }
}

void RoutineScheduler::Schedule(Entry& entry) {
  const detail::RoutineWait& wait = entry.handle.promise().wait;
  const int frame = time_.FrameCount();
  // Even a wait of 0 seconds lasts until the next frame. A scaled wait of 2 seconds begun in frame
  // 10 at time 5.0 needs both frame 11 and time 7.0.
  entry.wakeFrame = frame + 1;
  switch (wait.kind) {
    case detail::WaitKind::ScaledSeconds:
      entry.wakeTime = time_.TimeSinceStart() + wait.seconds;
      break;
    case detail::WaitKind::RealSeconds:
      entry.wakeTime = time_.UnscaledTimeSinceStart() + wait.seconds;
      break;
    case detail::WaitKind::EndOfFrame:
      // Asked for before the end step of frame 10, it wakes in frame 10; asked for during that
      // step, in frame 11.
      entry.wakeFrame = inEndOfFrame_ ? frame + 1 : frame;
      break;
    case detail::WaitKind::NextFrame:
    case detail::WaitKind::Until:
      break;
  }
}

bool RoutineScheduler::IsDue(const Entry& entry) const {
  if (time_.FrameCount() < entry.wakeFrame) return false;
  const detail::RoutineWait& wait = entry.handle.promise().wait;
  switch (wait.kind) {
    case detail::WaitKind::ScaledSeconds:
      return Time::HasReached(time_.TimeSinceStart(), entry.wakeTime);
    case detail::WaitKind::RealSeconds:
      return Time::HasReached(time_.UnscaledTimeSinceStart(), entry.wakeTime);
    case detail::WaitKind::Until:
      return wait.until();
    case detail::WaitKind::NextFrame:
    case detail::WaitKind::EndOfFrame:
      return true;
  }
  return false;
}

void RoutineScheduler::Finish(Entry& entry) {
  entry.finished = true;
  // A coroutine must not be destroyed while it executes. One that stops itself is only flagged
  // here, and Step() calls Finish() again once it has suspended.
  if (entry.running || !entry.handle) return;  // destroyed when its resume returns
  std::exchange(entry.handle, {}).destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (Entry& entry : entries_) {
    if (entry.id == handle.id && !entry.finished) Finish(entry);
  }
  Purge();
}

void RoutineScheduler::StopAllOf(const Object& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner && !entry.finished) Finish(entry);
  }
  Purge();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id && !e.finished; });
}

void RoutineScheduler::ResumeWhere(bool endOfFrame) {
  ++depth_;
  // Routines started during this pass lie beyond the count and have already run to their first
  // wait, so they are left for a later pass.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.finished || entry.running) continue;
    if (!entry.ownerLifetime->alive) {
      Finish(entry);
      continue;
    }
    const bool waitsForEnd = entry.handle.promise().wait.kind == detail::WaitKind::EndOfFrame;
    if (waitsForEnd == endOfFrame && IsDue(entry)) Step(i);
  }
  --depth_;
  Purge();
}

void RoutineScheduler::ResumeDue() { ResumeWhere(false); }

void RoutineScheduler::ResumeEndOfFrame() {
  inEndOfFrame_ = true;
  ResumeWhere(true);
  inEndOfFrame_ = false;
}

void RoutineScheduler::Purge() {
  if (depth_ != 0) return;
  // An entry flagged finished but still holding its handle is mid-resume, so it stays until the
  // coroutine is destroyed.
  std::erase_if(entries_, [](const Entry& e) { return e.finished && !e.handle; });
}

}  // namespace host
