#pragma once

#include <memory>
#include <vector>

#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/core/Time.h"
#include "host/schedule/Routine.h"

namespace host {

// Runs the routines of one engine. A routine runs at once up to its first wait when started,
// then resumes in the frame step its wait asks for, until it ends, is stopped, or its owner is
// destroyed.
class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, Log& log) : time_(time), log_(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(const Object& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Object& owner);
  bool IsRunning(RoutineHandle handle) const;

  // The routine step of a frame: resumes every routine whose wait is over.
  void ResumeDue();
  // The end of a frame: resumes the routines waiting for it.
  void ResumeEndOfFrame();

 private:
  struct Entry {
    Routine::Handle handle;
    const Object* owner = nullptr;
    std::shared_ptr<detail::Lifetime> ownerLifetime;
    std::uint64_t id = 0;
    int wakeFrame = 0;
    double wakeTime = 0.0;
    bool running = false;
    bool finished = false;
  };

  void Step(std::size_t index);
  void Schedule(Entry& entry);
  bool IsDue(const Entry& entry) const;
  void Finish(Entry& entry);
  void ResumeWhere(bool endOfFrame);
  void Purge();

  const Time& time_;
  Log& log_;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  bool inEndOfFrame_ = false;
};

}  // namespace host
