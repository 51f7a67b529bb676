#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/di/DiContainer.h"

namespace host {

class Engine;
class Scene;

// The application-wide container and the context of each loaded scene: a container whose
// parent is the application-wide one. When a scene's objects are built (SceneBuilt), its
// context runs the scene's installers, then injects what they queued, then every component of
// the scene, inactive ones too, all before any of them is created. Made once at start-up, before
// the first scene load: engine.Service<host::ProjectContext>().
class ProjectContext {
 public:
  explicit ProjectContext(host::Engine& engine);
  ~ProjectContext();
  ProjectContext(const ProjectContext&) = delete;
  ProjectContext& operator=(const ProjectContext&) = delete;

  DiContainer& Container() { return container_; }
  // The container of a scene loaded through the scene manager since the context exists, or none.
  DiContainer* SceneContainer(const Scene& scene) const;

 private:
  void OnSceneBuilt(Scene& scene);
  void OnSceneUnloaded(Scene& scene);

  host::Engine& engine_;
  DiContainer container_;
  std::vector<std::pair<const Scene*, std::unique_ptr<DiContainer>>> scenes_;
};

}  // namespace host
