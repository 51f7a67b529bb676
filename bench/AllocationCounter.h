#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

// Heap allocations made by this process so far, counted by its own operator new.
std::uint64_t AllocationCount();

// Counts the allocations made while the benchmark loop runs and reports them per iteration.
class AllocationReport {
 public:
  explicit AllocationReport(benchmark::State& state) : state_(state), start_(AllocationCount()) {}
  ~AllocationReport() {
    const double made = static_cast<double>(AllocationCount() - start_);
    state_.counters["allocs"] = benchmark::Counter(made / static_cast<double>(state_.iterations()));
  }
  AllocationReport(const AllocationReport&) = delete;
  AllocationReport& operator=(const AllocationReport&) = delete;

 private:
  benchmark::State& state_;
  std::uint64_t start_;
};

}  // namespace bench
