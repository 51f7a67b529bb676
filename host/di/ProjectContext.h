#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "host/di/DiContainer.h"

namespace host {

class Engine;
class GameObject;
class Scene;
class Template;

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
  // The application-wide objects: a copy of `prefab` kept across loads, whose installers bind
  // into the application-wide container, injected from it before any of its hooks runs.
  GameObject& InstallProjectObjects(const Template& prefab);
  // The container of a scene loaded through the scene manager since the context exists, or none.
  DiContainer* SceneContainer(const Scene& scene) const;

 private:
  void OnSceneBuilt(Scene& scene);
  // Runs the installers among `components`, then injects what they queued, then every one.
  void InstallAndInject(const std::vector<Component*>& components, DiContainer& container);
  void OnSceneUnloaded(Scene& scene);

  host::Engine& engine_;
  DiContainer container_;
  std::vector<std::pair<const Scene*, std::unique_ptr<DiContainer>>> scenes_;
};

}  // namespace host
