/*
 * Measures the time and allocations of an engine frame in which 1,000 looping Animators play the
 * same clip. WalkCurves builds the clip, Part builds the hierarchy its paths name, and the
 * benchmark joins them before ticking the engine.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "host/Engine.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"

namespace {

using host::AnimatedProperty;
using host::tween::Ease;

// A walk cycle of a unit's five parts: swinging arms and legs, a bobbing and breathing body.
std::vector<host::AnimationCurve> WalkCurves() {
  // The last key repeats the first, so the loop closes without a jump: 30 degrees at 0, -30 at 0.5
  // and 30 again at 1.
  const auto swing = [](std::string path, float degrees) {
    return host::AnimationCurve{std::move(path),
                                AnimatedProperty::LocalEulerAngles,
                                {{0.0f, {degrees, 0.0f, 0.0f}, Ease::InOutSine},
                                 {0.5f, {-degrees, 0.0f, 0.0f}, Ease::InOutSine},
                                 {1.0f, {degrees, 0.0f, 0.0f}}}};
  };
  // Each arm swings with the opposite leg. The paths start below the unit and must match the names
  // and parents given to Part; the arms sit under Body, the legs beside it.
  return {swing("Body/ArmLeft", 30.0f),
          swing("Body/ArmRight", -30.0f),
          swing("LegLeft", -25.0f),
          swing("LegRight", 25.0f),
          {"Body",
           AnimatedProperty::LocalPosition,
           {{0.0f, {0.0f, 1.0f, 0.0f}},
            {0.25f, {0.0f, 1.1f, 0.0f}, Ease::OutQuad},
            {0.5f, {0.0f, 1.0f, 0.0f}},
            {0.75f, {0.0f, 1.1f, 0.0f}, Ease::OutQuad},
            {1.0f, {0.0f, 1.0f, 0.0f}}}},
          {"Body", AnimatedProperty::LocalScale, {{0.0f, {1.0f, 1.0f, 1.0f}}, {1.0f, {1.05f, 0.95f, 1.0f}}}}};
}

host::GameObject& Part(host::Scene& scene, const char* name, host::Transform& parent) {
  host::GameObject& part = scene.CreateGameObject(name);
  part.Transform().SetParent(&parent, false);
  return part;
}

// One frame of 1,000 walking units, each with five animated parts.
void BM_Animator1000(benchmark::State& state) {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  host::AnimationClip walk;
  walk.loop = true;
  walk.curves = WalkCurves();
  host::AnimatorController controller;
  // All the Animators reach this one controller, and through it the one clip, by pointer, so both
  // must outlive the frames run below.
  controller.states = {{"Walk", &walk, 1.0f}};
  controller.defaultState = "Walk";
  host::Scene& scene = engine.Scenes().CreateScene("Bench");
  for (int i = 0; i < 1000; ++i) {
    host::GameObject& unit = scene.CreateGameObject("Unit");
    // Inactive until its parts exist and its Animator has a controller, so that it is never active
    // half built.
    unit.SetActive(false);
    host::Transform& body = Part(scene, "Body", unit.Transform()).Transform();
    Part(scene, "ArmLeft", body);
    Part(scene, "ArmRight", body);
    Part(scene, "LegLeft", unit.Transform());
    Part(scene, "LegRight", unit.Transform());
    unit.AddComponent<host::Animator>().controller = &controller;
    unit.SetActive(true);
  }
  // Run before the report starts, which keeps the first frames' work out of the count.
  engine.RunFrames(2);
  {
    bench::AllocationReport report(state);
    for (auto _ : state) engine.Tick();
  }
}
BENCHMARK(BM_Animator1000)->Unit(benchmark::kMicrosecond);

}  // namespace
