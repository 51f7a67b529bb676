#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "host/schedule/Routine.h"

namespace host::detail {

namespace {
constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClassCount = 32;  // frames up to 2 KiB are pooled
constexpr std::size_t kSmallestBatch = 4;

struct FreeLists {
  std::array<std::vector<void*>, kClassCount> lists;
  std::array<std::size_t, kClassCount> made{};  // frames of each class in existence
  ~FreeLists() {
    for (auto& list : lists) {
      for (void* frame : list) ::operator delete(frame);
    }
  }
};

FreeLists& Pools() {
  static FreeLists pools;
  return pools;
}

std::size_t ClassOf(std::size_t size) { return (size + kClassSize - 1) / kClassSize; }
}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClassCount) return ::operator new(size);
  FreeLists& pools = Pools();
  std::vector<void*>& list = pools.lists[sizeClass];
  if (list.empty()) {
    // A batch as large as the frames of the class made so far, so that a game reaches its most
    // routines at once in few allocations, early; the free list has room for every frame of the
    // class, so that freeing one never allocates.
    const std::size_t batch = std::max(kSmallestBatch, pools.made[sizeClass]);
    try {
      list.reserve(pools.made[sizeClass] + batch);
      for (std::size_t i = 0; i < batch; ++i) list.push_back(::operator new(sizeClass * kClassSize));
    } catch (const std::bad_alloc&) {
      if (list.empty()) throw;
    }
    pools.made[sizeClass] += list.size();
  }
  void* frame = list.back();
  list.pop_back();
  return frame;
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClassCount) {
    ::operator delete(frame);
    return;
  }
  std::vector<void*>& list = Pools().lists[sizeClass];
  try {
    list.push_back(frame);
  } catch (const std::bad_alloc&) {
    ::operator delete(frame);
  }
}

}  // namespace host::detail
