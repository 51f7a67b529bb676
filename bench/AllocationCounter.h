#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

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

// The frames after a load that allocs_warmup counts.
constexpr int kWarmUpFrames = 600;

// Runs the first kWarmUpFrames frames after each load it is given and reports their allocations
// per frame as allocs_warmup: what the first seconds of play cost before the benchmark's own
// warm-up has grown every pool to its need.
class WarmUpReport {
 public:
  explicit WarmUpReport(benchmark::State& state) : state_(state) {}
  ~WarmUpReport() {
    state_.counters["allocs_warmup"] = benchmark::Counter(static_cast<double>(made_) / static_cast<double>(frames_));
  }
  WarmUpReport(const WarmUpReport&) = delete;
  WarmUpReport& operator=(const WarmUpReport&) = delete;

  template <class Frame>
  void RunAfterLoad(Frame&& frame) {
    const std::uint64_t start = AllocationCount();
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    made_ += AllocationCount() - start;
    frames_ += kWarmUpFrames;
  }

 private:
  benchmark::State& state_;
  std::uint64_t made_ = 0;
  std::uint64_t frames_ = 0;
};

// The warm-up of a benchmark with one load.
template <class Frame>
void ReportWarmUp(benchmark::State& state, Frame&& frame) {
  WarmUpReport(state).RunAfterLoad(frame);
}

}  // namespace bench
