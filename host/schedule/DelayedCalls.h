#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Time.h"

namespace host {

struct DelayedCallHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Calls made after a delay of scaled time, once or repeating; each belongs to an owner and is
// dropped when the owner is destroyed.
class DelayedCalls {
 public:
  // Room for a busy level's waiting calls from the start.
  explicit DelayedCalls(const Time& time) : time_(time) { entries_.reserve(kReservedCalls); }

  DelayedCallHandle Schedule(const Object& owner, std::function<void()> call, float delay);
  // A repeating call; an interval of 0 or less repeats every frame.
  DelayedCallHandle ScheduleRepeating(const Object& owner, std::function<void()> call, float delay, float interval);
  void Cancel(DelayedCallHandle handle);
  void CancelAllOf(const Object& owner);
  bool IsPending(DelayedCallHandle handle) const;
  bool HasPending(const Object& owner) const;

  // Runs every call that is due; calls scheduled meanwhile wait for a later frame.
  void RunDue();

 private:
  struct Entry {
    const Object* owner = nullptr;
    std::shared_ptr<detail::Lifetime> ownerLifetime;
    std::function<void()> call;
    std::uint64_t id = 0;
    double dueTime = 0.0;
    float interval = -1.0f;  // negative: a single call
    int notBeforeFrame = 0;
    bool cancelled = false;
  };

  DelayedCallHandle Add(const Object& owner, std::function<void()> call, float delay, float interval);
  void Purge();

  const Time& time_;
  static constexpr std::size_t kReservedCalls = 256;
  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace host
