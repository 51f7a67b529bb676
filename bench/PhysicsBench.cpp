/*
 * Measures frames in which 500 moving spheres sweep through a field of static colliders.
 * FlyingField builds the scene and owns the engine, each Flyer moves itself in its update, and
 * SweepFrames warms the field up before counting and timing ticks. The two benchmarks differ only
 * in how many static colliders they ask for.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "host/Engine.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/Transform.h"

namespace {

using host::Vector3;

constexpr int kMovers = 500;
constexpr float kFieldSize = 60.0f;
constexpr float kFieldHeight = 3.0f;
constexpr float kSpeed = 10.0f;
constexpr int kFlyerLayer = 8;
constexpr std::size_t kRestarts = 4096;

// Leaving the field on one side comes back on the other.
float Wrapped(float coordinate, float size) {
  // Shifts by one field size at most, which is enough while a step is shorter than the field: in a
  // field of 60, -0.1 becomes 59.9 and 60.1 becomes 0.1.
  if (coordinate < 0) return coordinate + size;
  return coordinate > size ? coordinate - size : coordinate;
}

// Flies straight like a projectile, sweeping ahead each frame; on a hit it starts again elsewhere.
class Flyer final : public host::Component {
 public:
  Flyer(host::physics::Rigidbody& body, Vector3 velocity, const std::vector<Vector3>& restarts, std::size_t first)
      : body_(body), velocity_(velocity), restarts_(restarts), next_(first) {}

 protected:
  void OnUpdate() override {
    const Vector3 step = velocity_ * Engine().Time().DeltaTime();
    host::physics::RaycastHit hit;
    // The sweep covers just this frame's step, and it comes before the move, so a collider in the
    // way is found before the sphere could pass it.
    if (body_.SweepTest(step, step.Magnitude(), hit)) {
      // The index wraps round, so the points never run out. No random number is drawn during the
      // timed frames, and the step that hit is dropped.
      next_ = (next_ + 1) % restarts_.size();
      Transform().SetPosition(restarts_[next_]);
      velocity_ = -velocity_;
      return;
    }
    const Vector3 position = Transform().Position() + step;
    Transform().SetPosition(
        {Wrapped(position.x, kFieldSize), Wrapped(position.y, kFieldHeight), Wrapped(position.z, kFieldSize)});
  }

 private:
  host::physics::Rigidbody& body_;
  Vector3 velocity_;
  // Refers to the field's own list, which must outlive the frames and must not be empty, as the
  // index is taken modulo its size.
  const std::vector<Vector3>& restarts_;
  std::size_t next_;
};

// A field of static spheres, turned boxes and capsules with 500 flying spheres among them, which like
// projectiles do not strike each other. The field keeps its size, so twice the colliders stand twice as close.
class FlyingField {
 public:
  // The fixed seed makes each run build the same field, as long as the order of the random draws
  // below stays the same.
  explicit FlyingField(int staticCount) : engine_(Options()), random_(42) {
    engine_.Service<host::physics::PhysicsWorld>().Settings().SetLayersCollide(kFlyerLayer, kFlyerLayer, false);
    host::Scene& scene = engine_.Scenes().CreateScene("Field");
    // The remainder deals the three shapes out evenly: 2000 colliders give 667 spheres, 667 boxes
    // and 666 capsules.
    for (int i = 0; i < staticCount; ++i) AddStatic(scene, i % 3);
    for (std::size_t i = 0; i < kRestarts; ++i) restarts_.push_back(RandomPoint());
    for (int i = 0; i < kMovers; ++i) {
      host::GameObject& object = scene.CreateGameObject("Flyer");
      object.SetLayer(kFlyerLayer);
      object.Transform().SetPosition(RandomPoint());
      auto& body = object.AddComponent<host::physics::Rigidbody>();
      object.AddComponent<host::physics::SphereCollider>().SetRadius(0.15f);
      // The heading is level but for a slight slope: 10 units a second across the field and at
      // most 1 up or down.
      const float angle = Uniform(0, 2 * host::Mathf::Pi);
      object.AddComponent<Flyer>(
          body, Vector3{host::Mathf::Cos(angle), Uniform(-0.1f, 0.1f), host::Mathf::Sin(angle)} * kSpeed, restarts_,
          static_cast<std::size_t>(i) * kRestarts / kMovers);
    }
  }

  host::Engine& Engine() { return engine_; }

 private:
  static host::EngineOptions Options() {
    host::EngineOptions options;
    options.consoleLogLevel = host::LogLevel::Error;
    return options;
  }

  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
  // Braces evaluate their values from left to right, so x, y and z are drawn in a fixed order.
  Vector3 RandomPoint() { return {Uniform(0, kFieldSize), Uniform(0, kFieldHeight), Uniform(0, kFieldSize)}; }

  void AddStatic(host::Scene& scene, int kind) {
    host::GameObject& object = scene.CreateGameObject("Static");
    object.Transform().SetPosition(RandomPoint());
    object.Transform().SetEulerAngles({0, Uniform(0, 360), 0});
    if (kind == 0) {
      object.AddComponent<host::physics::SphereCollider>().SetRadius(Uniform(0.3f, 0.8f));
    } else if (kind == 1) {
      object.AddComponent<host::physics::BoxCollider>().SetSize(
          {Uniform(0.5f, 1.5f), Uniform(0.5f, 1.5f), Uniform(0.5f, 1.5f)});
    } else {
      auto& capsule = object.AddComponent<host::physics::CapsuleCollider>();
      capsule.SetRadius(0.3f);
      capsule.SetHeight(Uniform(1.5f, 2.5f));
    }
  }

  host::Engine engine_;
  std::mt19937 random_;
  std::vector<Vector3> restarts_;
};

// One frame: the contact step rereads the flyers and looks for contacts, then every flyer sweeps and moves.
void SweepFrames(benchmark::State& state, int staticCount) {
  FlyingField field(staticCount);
  // Lets the flyers spread, hit and restart for a while before anything is counted.
  field.Engine().RunFrames(300);
  {
    bench::AllocationReport report(state);
    for (auto _ : state) field.Engine().Tick();
  }
}

void BM_Sweep500x2000(benchmark::State& state) { SweepFrames(state, 2000); }
BENCHMARK(BM_Sweep500x2000)->Unit(benchmark::kMicrosecond);

// The field's volume is 60 * 3 * 60 = 10800, so each static collider has 2.7 cubic units here
// against 5.4 with 2000.
void BM_Sweep500x4000(benchmark::State& state) { SweepFrames(state, 4000); }
BENCHMARK(BM_Sweep500x4000)->Unit(benchmark::kMicrosecond);

}  // namespace
