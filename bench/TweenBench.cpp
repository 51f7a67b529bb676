#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "host/Engine.h"
#include "host/tween/TweenManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

host::EngineOptions QuietOptions() {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  return options;
}

// Written straight into its float, as the float tweens of the game's levels are.
host::tween::Tween EndlessFloatTween(host::tween::TweenManager& tweens, float& value) {
  return tweens.To(&value, 1.0f, 1.0f).SetLoops(-1);
}

// Through a getter and setter, as a value only a setter can change is.
host::tween::Tween EndlessSetterTween(host::tween::TweenManager& tweens, float& value) {
  return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f).SetLoops(-1);
}

// One step of 10,000 running float tweens made by `make`.
template <host::tween::Tween (*make)(host::tween::TweenManager&, float&)>
void StepFloatTweens(benchmark::State& state) {
  host::Engine engine(QuietOptions());
  auto& tweens = engine.Service<host::tween::TweenManager>();
  std::vector<float> values(10000);
  for (float& value : values) make(tweens, value);
  tweens.Step(kFrame, kFrame);
  {
    bench::AllocationReport report(state);
    for (auto _ : state) tweens.Step(kFrame, kFrame);
  }
  benchmark::DoNotOptimize(values.data());
}

void BM_Tween10000(benchmark::State& state) { StepFloatTweens<EndlessFloatTween>(state); }
BENCHMARK(BM_Tween10000)->Unit(benchmark::kMicrosecond);

void BM_TweenSetter10000(benchmark::State& state) { StepFloatTweens<EndlessSetterTween>(state); }
BENCHMARK(BM_TweenSetter10000)->Unit(benchmark::kMicrosecond);

// The limit a tween step can come near: the same work for 10,000 endless float tweens (time on,
// restart at the end of a loop, the library's default ease, the value written) as a plain loop
// over dense arrays, with nothing of a library around it.
void BM_TweenPlainLoop10000(benchmark::State& state) {
  constexpr std::size_t kCount = 10000;
  std::vector<float> elapsed(kCount, kFrame);
  std::vector<float> from(kCount, 0.0f);
  std::vector<float> to(kCount, 1.0f);
  std::vector<float> duration(kCount, 1.0f);
  std::vector<float> values(kCount);
  {
    bench::AllocationReport report(state);
    for (auto _ : state) {
      for (std::size_t i = 0; i < kCount; ++i) {
        float time = elapsed[i] + kFrame;
        if (time >= duration[i]) time -= duration[i];
        elapsed[i] = time;
        const float t = time / duration[i];
        values[i] = from[i] + (to[i] - from[i]) * (t * (2.0f - t));  // OutQuad
      }
      benchmark::ClobberMemory();
    }
  }
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenPlainLoop10000)->Unit(benchmark::kMicrosecond);

// One step of 1,000 running sequences of a tween, an interval and a callback.
void BM_Sequence1000(benchmark::State& state) {
  host::Engine engine(QuietOptions());
  auto& tweens = engine.Service<host::tween::TweenManager>();
  std::vector<float> values(1000);
  int calls = 0;
  for (float& value : values) {
    tweens.NewSequence()
        .Append(tweens.To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.5f))
        .AppendInterval(0.25f)
        .AppendCallback([&calls] { ++calls; })
        .SetLoops(-1);
  }
  tweens.Step(kFrame, kFrame);
  {
    bench::AllocationReport report(state);
    for (auto _ : state) tweens.Step(kFrame, kFrame);
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Sequence1000)->Unit(benchmark::kMicrosecond);

// Starting and killing a tween once the pool is warm.
void BM_TweenStartAndKill(benchmark::State& state) {
  host::Engine engine(QuietOptions());
  auto& tweens = engine.Service<host::tween::TweenManager>();
  float value = 0.0f;
  for (int i = 0; i < 16; ++i) EndlessSetterTween(tweens, value).Kill();
  {
    bench::AllocationReport report(state);
    for (auto _ : state) EndlessSetterTween(tweens, value).OnComplete([&value] { value = 0.0f; }).Kill();
  }
  benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_TweenStartAndKill);

}  // namespace
