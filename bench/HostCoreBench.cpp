/*
 * Measures two basic costs of the engine: raising an event to 1, 8 or 64 listeners, and ticking a
 * scene of 1,000 objects with one small updating component each. It also supplies the program's
 * main.
 */
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "host/Engine.h"

namespace {

struct Listener {
  int calls = 0;
  void OnRaised(int value) { calls += value; }
};

void BM_EventRaise(benchmark::State& state) {
  host::Event<int> event;
  std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
  for (Listener& listener : listeners) event.Add(&listener, &Listener::OnRaised);
  // One raise ahead of the report keeps anything the first one sets up out of the count.
  event.Raise(1);
  {
    bench::AllocationReport report(state);
    for (auto _ : state) event.Raise(1);
  }
  benchmark::DoNotOptimize(listeners.front().calls);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64);

class Spinner final : public host::Component {
 protected:
  void OnUpdate() override {
    angle_ += Engine().Time().DeltaTime() * 90.0f;
    // Nothing else reads the angle, so this keeps the compiler from dropping the work.
    benchmark::DoNotOptimize(angle_);
  }

 private:
  float angle_ = 0.0f;
};

void BM_EngineFrame1000(benchmark::State& state) {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  host::Scene& scene = engine.Scenes().CreateScene("Bench");
  for (int i = 0; i < 1000; ++i) scene.CreateGameObject("Spinner").AddComponent<Spinner>();
  engine.RunFrames(2);
  {
    bench::AllocationReport report(state);
    for (auto _ : state) engine.Tick();
  }
}
BENCHMARK(BM_EngineFrame1000);

}  // namespace

BENCHMARK_MAIN();
