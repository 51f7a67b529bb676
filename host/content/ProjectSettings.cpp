#include "host/content/ProjectSettings.h"

#include <stdexcept>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/physics/PhysicsWorld.h"

namespace host {

void ProjectSettings::RegisterType(content::TypeRegistry& registry) {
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
  physics::PhysicsSettings settings = engine.Service<physics::PhysicsWorld>().Settings();
  for (const PhysicsLayer& entry : physicsLayers_) settings.SetLayerName(entry.layer, entry.name);
  for (const PhysicsLayer& entry : physicsLayers_) {
    for (const std::string& ignored : entry.ignores) {
      const int other = settings.NameToLayer(ignored);
      if (other < 0) {
        throw std::invalid_argument(Path() + ": layer '" + entry.name + "' ignores '" + ignored +
                                    "', which names no layer");
      }
      settings.SetLayersCollide(entry.layer, other, false);
    }
  }
  engine.Service<physics::PhysicsWorld>().Settings() = settings;
}

}  // namespace host
