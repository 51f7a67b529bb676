#include <array>
#include <new>
#include <vector>

#include "host/schedule/Routine.h"

namespace host::detail {

namespace {
constexpr std::size_t kClassSize = 64;
constexpr std::size_t kClassCount = 32;  // frames up to 2 KiB are pooled

struct FreeLists {
  std::array<std::vector<void*>, kClassCount> lists;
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
  std::vector<void*>& list = Pools().lists[sizeClass];
  if (list.empty()) return ::operator new(sizeClass* kClassSize);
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
