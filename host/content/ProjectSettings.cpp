/*
 * Describes the settings to the type registry and applies their physics layers to an engine.
 * LayerFaults finds ignored names that match no layer without touching an engine, so it serves
 * both a check ahead of starting and ApplyTo itself, which refuses to go on if there are any.
 */
#include "host/content/ProjectSettings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "host/Engine.h"
#include "host/content/ContentPath.h"
#include "host/content/TypeBuilder.h"
#include "host/physics/PhysicsWorld.h"

namespace host {

void ProjectSettings::RegisterType(content::TypeRegistry& registry) {
  // The range is inclusive, so the highest layer is kLayerCount - 1.
  registry.Record<PhysicsLayer>("host::PhysicsLayer")
      .Field("layer", &PhysicsLayer::layer, content::Range(0, physics::kLayerCount - 1))
      .Field("name", &PhysicsLayer::name)
      .Field("ignores", &PhysicsLayer::ignores);
  registry.Asset<ProjectSettings>("host::ProjectSettings")
      .Field("startScene", &ProjectSettings::startScene_, content::Required() | content::ScenePath())
      .Field("projectContext", &ProjectSettings::projectContext_, content::TemplatePath())
      .Field("physicsLayers", &ProjectSettings::physicsLayers_);
}

void ProjectSettings::ApplyTo(Engine& engine) const {
  if (const auto faults = LayerFaults(); !faults.empty()) {
    throw std::invalid_argument(Path() + ": " + faults.front().message);
  }
  // Works on a copy and assigns it back in one step at the end, so an exception on the way leaves
  // the world's settings as they were.
  physics::PhysicsSettings settings = engine.Service<physics::PhysicsWorld>().Settings();
  // Names go in first, in a loop of their own, so that an entry may ignore a layer named further
  // down the list.
  for (const PhysicsLayer& entry : physicsLayers_) settings.SetLayerName(entry.layer, entry.name);
  for (const PhysicsLayer& entry : physicsLayers_) {
    for (const std::string& ignored : entry.ignores) {
      settings.SetLayersCollide(entry.layer, settings.NameToLayer(ignored), false);
    }
  }
  engine.Service<physics::PhysicsWorld>().Settings() = settings;
}

std::vector<content::ContentError> ProjectSettings::LayerFaults() const {
  // Starts from default settings plus the names in this file, so names set earlier on an engine do
  // not count.
  physics::PhysicsSettings named;
  for (const PhysicsLayer& entry : physicsLayers_) named.SetLayerName(entry.layer, entry.name);
  std::vector<content::ContentError> faults;
  for (std::size_t i = 0; i < physicsLayers_.size(); ++i) {
    const PhysicsLayer& entry = physicsLayers_[i];
    for (std::size_t j = 0; j < entry.ignores.size(); ++j) {
      if (named.NameToLayer(entry.ignores[j]) >= 0) continue;
      // Both indices are zero-based: the first bad name in the second entry is reported at
      // $.physicsLayers[1].ignores[0].
      faults.push_back({content::FileOfContentPath(Path()), fmt::format("$.physicsLayers[{}].ignores[{}]", i, j),
                        "layer '" + entry.name + "' ignores '" + entry.ignores[j] + "', which names no layer"});
    }
  }
  return faults;
}

}  // namespace host
