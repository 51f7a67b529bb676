/*
 * Feeds arbitrary bytes to the content pipeline as small JSON files held in memory. Each call
 * builds its own engine, registers the test types and fills a source with fixed neighbours plus
 * the input, which must be complete before the asset database takes ownership of it. The same
 * content then goes through validation, a scene load with one tick, and a direct asset load, so
 * one input exercises several readers.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/ContentError.h"
#include "host/content/ContentTestTypes.h"
#include "host/content/FileSource.h"
#include "host/content/ObjectDump.h"
#include "host/content/SceneFiles.h"
#include "host/content/Template.h"
#include "host/content/TypeRegistry.h"
#include "host/content/Validator.h"
#include "host/di/ProjectContext.h"
#include "host/scene/Transform.h"

namespace {

// Valid files the input may refer to, so references and placements get followed.
void AddNeighbours(host::content::MemorySource& files) {
  files.Set("items/Bomb.json", R"({"$type": "test::Item", "title": "Bomb"})");
  // The level names itself as next, so following references from here meets a cycle.
  files.Set("levels/First.json", R"({"$type": "test::LevelInfo", "next": "levels/First", "enemy": "templates/Enemy",
    "effects": [{"$type": "test::Damage", "damage": 1}], "prices": [["items/Bomb", 5]]})");
  // Both $ref values point back into the template: the mover is its own partner, and the chaser
  // targets the object that holds it.
  files.Set("templates/Enemy.json", R"({"template": {"components": [{"$type": "test::Mover", "$id": "mover",
    "partner": {"$ref": "mover"}, "level": "levels/First"}], "children": [{"$id": "body", "components": [
    {"$type": "test::Chaser", "target": {"$ref": "body"}}, {"$type": "host::Camera"}]}]}})");
}

// The input holds up to three files, split by "\n--\n": scenes/Input, templates/Fuzz, levels/Fuzz.
void AddInput(host::content::MemorySource& files, std::string_view input) {
  constexpr std::string_view kSeparator = "\n--\n";
  constexpr std::array<const char*, 3> kFiles = {"scenes/Input.json", "templates/Fuzz.json", "levels/Fuzz.json"};
  for (const char* file : kFiles) {
    // Without a separator find gives npos, which min turns into the input's size, so the rest
    // becomes this file. For "A\n--\nB", end is 1, five characters go, the second file gets "B"
    // and the third is never set.
    const std::size_t end = std::min(input.find(kSeparator), input.size());
    files.Set(file, std::string(input.substr(0, end)));
    if (end == input.size()) return;
    input.remove_prefix(end + kSeparator.size());
  }
}

}  // namespace

// The input is a few content files among valid neighbours. They are validated, loaded as a
// scene, and loaded and instantiated as an asset or template: nothing may crash, leak or
// misbehave.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::Engine engine;
  engine.Log().RemoveSink(engine.Console());
  test::RegisterTestTypes(engine.Service<host::content::TypeRegistry>());
  auto source = std::make_unique<host::content::MemorySource>();
  AddNeighbours(*source);
  AddInput(*source, std::string_view(reinterpret_cast<const char*>(data), size));
  auto& assets = engine.Service<host::content::AssetDatabase>();
  assets.SetSource(std::move(source));
  host::DiContainer& container = engine.Service<host::ProjectContext>().Container();

  host::content::ValidateContent(engine);
  host::content::RegisterSceneFiles(engine);
  engine.Scenes().LoadSceneAsync("scenes/Input");
  engine.Tick();
  host::Transform& holder = engine.Scenes().CreateScene("Fuzz").CreateGameObject("Holder").Transform();
  // Only a ContentException counts as an expected rejection of bad input; any other exception
  // escapes and ends the run.
  try {
    const host::Asset& asset = assets.LoadAny("scenes/Input");
    // The cast gives null for an asset of another kind, which is then loaded but not instantiated.
    if (const auto* original = dynamic_cast<const host::Template*>(&asset)) {
      host::content::DumpObject(container.Instantiate(*original, &holder),
                                engine.Service<host::content::TypeRegistry>());
    }
  } catch (const host::content::ContentException&) {
  }
  return 0;
}
