#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "game/GameTypes.h"
#include "game/health/HitZone.h"
#include "game/player/ProjectileBase.h"
#include "game/player/ProjectilePoolData.h"
#include "game/player/ShooterBase.h"
#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/TypeRegistry.h"
#include "host/di/DiContainer.h"
#include "host/di/ProjectContext.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/SphereCollider.h"
#include "host/scene/SceneManager.h"
#include "host/scene/Transform.h"

namespace {

class BenchShooter : public ShooterBase {
 public:
  using ShooterBase::sourceOfShooting;
};

// On a layer of its own that ignores itself, as the game's balls do: stones thrown side by side
// would otherwise strike each other as they leave the hand.
constexpr int kStoneLayer = 8;
constexpr const char* kStone = R"({"template": {"name": "Stone", "layer": 8, "components": [
  {"$type": "ProjectileBase", "flightSpeed": 20, "directHitEffects": [
    {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitDamage", "damage": 1}]},
  {"$type": "host::physics::Rigidbody"},
  {"$type": "host::physics::SphereCollider", "radius": 0.1}]}})";

// Enough for about 200 in flight at once.
constexpr int kThrowsPerFrame = 4;

// About 200 projectiles in flight (`in_flight` counts them at the end) over 50 units of three
// colliders each; every frame some hit and go back to the pool while new ones are thrown.
void BM_Projectiles200(benchmark::State& state) {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
  engine.Service<host::physics::PhysicsWorld>().Settings().SetLayersCollide(kStoneLayer, kStoneLayer, false);
  auto files = std::make_unique<host::content::MemorySource>();
  files->Set("templates/Stone.json", kStone);
  files->Set("pool/Stone.json", R"({"$type": "ProjectilePoolData", "initCount": 400, "prefab": "templates/Stone"})");
  auto& assets = engine.Service<host::content::AssetDatabase>();
  assets.SetSource(std::move(files));
  host::DiContainer& container = engine.Service<host::ProjectContext>().Container();
  host::Scene& scene = engine.Scenes().CreateScene("Field");

  // The stones are made with the pool, as a level's pool makes the kinds it lists.
  host::GameObject& poolObject = scene.CreateGameObject("Pool");
  poolObject.SetActive(false);
  auto& pool = poolObject.AddComponent<Quillworks::ObjectPool::ObjectPoolController>();
  pool.dataList = {&assets.Load<ProjectilePoolData>("pool/Stone")};
  container.BindInstance(pool);
  poolObject.SetActive(true);
  host::GameObject& shooterObject = scene.CreateGameObject("Shooter");
  shooterObject.SetActive(false);
  auto& shooter = shooterObject.AddComponent<BenchShooter>();
  container.Inject(shooter);
  shooter.sourceOfShooting = &shooterObject.CreateChild("Hand").Transform();
  shooter.SetCurrentProjData(&assets.Load<ProjectilePoolData>("pool/Stone"));
  shooterObject.SetActive(true);

  for (int i = 0; i < 50; ++i) {
    host::GameObject& unit = scene.CreateGameObject("Unit");
    unit.Transform().SetPosition(
        {static_cast<float>(i % 10) * 2.0f - 9.0f, 0.0f, 14.0f + static_cast<float>(i / 10) * 2.0f});
    auto& health = unit.AddComponent<HealthSystemLogic::HealthSystem>();
    health.SetMaxHealth(1e9f, true);
    auto& zone = unit.AddComponent<HitZone>();
    zone.healthSystem = &health;
    for (int part = 0; part < 3; ++part) {
      host::GameObject& piece = unit.CreateChild("Part");
      piece.Transform().SetLocalPosition({0.0f, static_cast<float>(part) * 0.6f, 0.0f});
      piece.AddComponent<host::physics::SphereCollider>().SetRadius(0.4f);
    }
  }

  // Throws that miss every unit come down on the ground.
  host::GameObject& ground = scene.CreateGameObject("Ground");
  ground.Transform().SetPosition({0.0f, -0.5f, 20.0f});
  ground.AddComponent<host::physics::BoxCollider>().SetSize({60.0f, 1.0f, 60.0f});

  // Built by hand, the field says it has loaded, as a loaded scene does, so that what sizes itself
  // for a level does so now.
  engine.Scenes().SceneLoaded.Raise(scene, host::LoadSceneMode::Single);

  host::Random& random = engine.Random();
  const auto frame = [&] {
    for (int throwIndex = 0; throwIndex < kThrowsPerFrame; ++throwIndex) {
      shooter.sourceOfShooting->SetPosition({random.Range(-9.0f, 9.0f), 0.5f, 0.0f});
      shooter.ShootAt({random.Range(-9.0f, 9.0f), 0.5f, random.Range(14.0f, 22.0f)});
    }
    engine.Tick();
  };
  bench::ReportWarmUp(state, frame);
  for (int warm = bench::kWarmUpFrames; warm < 900; ++warm) frame();
  {
    bench::AllocationReport report(state);
    for (auto _ : state) frame();
  }
  std::vector<ProjectileBase*> flying;
  engine.Scenes().FindObjectsOfType(flying);
  state.counters["in_flight"] = static_cast<double>(flying.size());
}
BENCHMARK(BM_Projectiles200)->Unit(benchmark::kMicrosecond);

}  // namespace
