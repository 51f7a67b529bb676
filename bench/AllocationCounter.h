#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

// Heap allocations made by this process so far, counted by its own operator new.
std::uint64_t AllocationCount();

// Counts the allocations made while the benchmark loop runs and reports them per iteration; what
// runs between Pause and Resume (with the timing paused) is left out.
class AllocationReport {
 public:
  explicit AllocationReport(benchmark::State& state) : state_(state), start_(AllocationCount()) {}
  ~AllocationReport() {
    const double made = static_cast<double>(AllocationCount() - start_ - paused_);
    state_.counters["allocs"] = benchmark::Counter(made / static_cast<double>(state_.iterations()));
  }
  AllocationReport(const AllocationReport&) = delete;
  AllocationReport& operator=(const AllocationReport&) = delete;

  void Pause() { pausedAt_ = AllocationCount(); }
  void Resume() { paused_ += AllocationCount() - pausedAt_; }

 private:
  benchmark::State& state_;
  std::uint64_t start_;
  std::uint64_t pausedAt_ = 0;
  std::uint64_t paused_ = 0;
};

}  // namespace bench
