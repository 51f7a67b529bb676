#pragma once

#include <string>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/ContentError.h"

namespace host {

class Engine;

namespace content {
class TypeRegistry;
}

// A named physics layer and the layers its colliders pass through.
struct PhysicsLayer {
  int layer = 0;
  std::string name;
  std::vector<std::string> ignores;
};

// The project's own settings, content/ProjectSettings.json.
class ProjectSettings final : public Asset {
 public:
  static constexpr const char* kPath = "ProjectSettings";

  // The scene the host loads first.
  const std::string& StartScene() const { return startScene_; }
  // The template of the application-wide objects, or empty for none.
  const std::string& ProjectContext() const { return projectContext_; }
  const std::vector<PhysicsLayer>& PhysicsLayers() const { return physicsLayers_; }

  // Names the physics layers and switches off the collisions they ignore. An ignored name of no
  // layer is a std::invalid_argument error naming it, and nothing is changed.
  void ApplyTo(Engine& engine) const;
  // Each ignored name of no layer, at its place in the file.
  std::vector<content::ContentError> LayerFaults() const;

  static void RegisterType(content::TypeRegistry& registry);

 private:
  std::string startScene_;
  std::string projectContext_;
  std::vector<PhysicsLayer> physicsLayers_;
};

}  // namespace host
