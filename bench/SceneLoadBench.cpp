/*
 * Times loading a generated scene through the content pipeline. RegisterBenchTypes teaches the
 * registry three local component types, UnitsScene writes JSON that names them, and a memory
 * source serves that text, so no disc is read for the scene. Each iteration asks for the load and
 * ticks the engine once; after the loop the Link components are counted to check that the scene
 * was really built.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeBuilder.h"
#include "host/di/ProjectContext.h"
#include "host/scene/Transform.h"

namespace {

enum class Stance { Idle, Guard, Charge };

class Walker final : public host::Component {
 public:
  float speed = 1.0f;
  float turnRate = 90.0f;
  host::Vector3 home;
  host::Ref<host::Transform> target;
};

class Vitals final : public host::Component {
 public:
  int maxHealth = 100;
  bool invulnerable = false;
  std::string label;
  std::vector<float> thresholds;
};

class Link final : public host::Component {
 public:
  host::Ref<host::GameObject> owner;
  host::Ref<Walker> walker;
  Stance stance = Stance::Idle;
};

void RegisterBenchTypes(host::content::TypeRegistry& registry) {
  // The scene text gives a stance by one of these names, as in "Guard", so the names here and in
  // UnitComponents must match.
  registry.Enum<Stance>("bench::Stance",
                        {{"Idle", Stance::Idle}, {"Guard", Stance::Guard}, {"Charge", Stance::Charge}});
  registry.Component<Walker>("bench::Walker")
      .Field("speed", &Walker::speed, host::content::Range(0, 50))
      .Field("turnRate", &Walker::turnRate)
      .Field("home", &Walker::home)
      .Field("target", &Walker::target);
  registry.Component<Vitals>("bench::Vitals")
      .Field("maxHealth", &Vitals::maxHealth, host::content::Min(1))
      .Field("invulnerable", &Vitals::invulnerable)
      .Field("label", &Vitals::label)
      .Field("thresholds", &Vitals::thresholds);
  registry.Component<Link>("bench::Link")
      .Field("owner", &Link::owner)
      .Field("walker", &Link::walker)
      .Field("stance", &Link::stance);
}

// The three components of one object; `id` names its walker.
std::string UnitComponents(int unit, const std::string& id) {
  const std::string n = std::to_string(unit);
  // The speed stays between 0 and 49, inside the range registered for it. Targets form a ring:
  // unit 0 points to unit1, which comes later in the text, and unit 99 wraps round to unit0, so
  // references run both forward and back.
  return R"([{"$type": "bench::Walker", "$id": ")" + id + R"(", "speed": )" + std::to_string(unit % 50) +
         R"(, "home": [1, 0, 3], "target": {"$ref": "unit)" + std::to_string((unit + 1) % 100) + R"("}},
      {"$type": "bench::Vitals", "maxHealth": 50, "label": "unit )" +
         n + R"(", "thresholds": [0.25, 0.5, 0.75]},
      {"$type": "bench::Link", "owner": {"$ref": "unit)" +
         n + R"("}, "walker": {"$ref": ")" + id + R"("}, "stance": "Guard"}])";
}

// 100 units of a root and a child, each object with three components: 200 objects, 600 components.
std::string UnitsScene() {
  std::string objects;
  for (int unit = 0; unit < 100; ++unit) {
    const std::string n = std::to_string(unit);
    if (unit > 0) objects += ",";
    // Ids must be unique within the scene, so the root's walker is "walker5" and the child's
    // "hand5" for unit 5. Both objects' links name the root, "unit5", as owner.
    objects += R"({"$id": "unit)" + n + R"(", "name": "Unit )" + n + R"(", "transform": {"position": [)" + n +
               R"(, 0, 5]}, "components": )" + UnitComponents(unit, "walker" + n) +
               R"(, "children": [{"name": "Hand", "components": )" + UnitComponents(unit, "hand" + n) + "}]}";
  }
  return R"({"scene": [)" + objects + "]}";
}

void BM_SceneLoad200(benchmark::State& state) {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  RegisterBenchTypes(engine.Service<host::content::TypeRegistry>());
  auto files = std::make_unique<host::content::MemorySource>();
  files->Set("scenes/Units.json", UnitsScene());
  engine.Service<host::content::AssetDatabase>().SetSource(std::move(files));
  engine.Service<host::ProjectContext>();
  host::content::RegisterSceneFiles(engine);
  {
    // The report ends with this block, so the search for links below falls outside it.
    bench::AllocationReport report(state);
    for (auto _ : state) {
      engine.Scenes().LoadSceneAsync("scenes/Units");
      engine.Tick();
    }
  }
  std::vector<Link*> links;
  engine.Scenes().FindObjectsOfType(links);
  // 100 units of two objects with one Link each give 200. A failed load would leave fewer, and
  // scenes left over from earlier iterations would leave more.
  if (links.size() != 200) state.SkipWithError("the scene was not built");
}
BENCHMARK(BM_SceneLoad200)->Unit(benchmark::kMillisecond);

}  // namespace
