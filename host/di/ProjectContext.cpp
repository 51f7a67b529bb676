/*
 * Gives each built scene a container under the application-wide one and fills it. The scene
 * manager's SceneBuilt and SceneUnloaded events drive this: the first creates the container and
 * injects the scene, the second drops the container. InstallProjectObjects takes the same path
 * through InstallAndInject, but its installers bind into the application-wide container.
 */
#include "host/di/ProjectContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "host/Engine.h"
#include "host/content/Template.h"
#include "host/di/Installer.h"

namespace host {

namespace {
// Depth first, an object's own components before its children's; installers run in this order.
void CollectComponents(GameObject& object, std::vector<Component*>& out) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) out.push_back(&object.ComponentAt(i));
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectComponents(object.Child(i), out);
}
}  // namespace

ProjectContext::ProjectContext(host::Engine& engine) : engine_(engine), container_(engine) {
  engine_.Scenes().SceneBuilt.Add(this, &ProjectContext::OnSceneBuilt);
  engine_.Scenes().SceneUnloaded.Add(this, &ProjectContext::OnSceneUnloaded);
}

ProjectContext::~ProjectContext() {
  engine_.Scenes().SceneBuilt.Remove(this, &ProjectContext::OnSceneBuilt);
  engine_.Scenes().SceneUnloaded.Remove(this, &ProjectContext::OnSceneUnloaded);
}

DiContainer* ProjectContext::SceneContainer(const Scene& scene) const {
  const auto it =
      std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& entry) { return entry.first == &scene; });
  return it != scenes_.end() ? it->second.get() : nullptr;
}

GameObject& ProjectContext::InstallProjectObjects(const Template& prefab) {
  std::unique_ptr<GameObject> copy = prefab.BuildCopy(engine_);
  std::vector<Component*> components;
  CollectComponents(*copy, components);
  // Must come before AdoptRoot, so that the copy's hooks find their components injected.
  InstallAndInject(components, container_);
  return engine_.Scenes().EnsureKeptScene().AdoptRoot(std::move(copy));
}

void ProjectContext::OnSceneBuilt(Scene& scene) {
  // Held by unique_ptr, so references to a container survive growth of scenes_.
  DiContainer& container = *scenes_.emplace_back(&scene, std::make_unique<DiContainer>(engine_, &container_)).second;
  std::vector<Component*> components;
  for (std::size_t i = 0; i < scene.RootCount(); ++i) CollectComponents(scene.Root(i), components);
  InstallAndInject(components, container);
}

void ProjectContext::InstallAndInject(const std::vector<Component*>& components, DiContainer& container) {
  for (Component* component : components) {
    auto* installer = dynamic_cast<Installer*>(component);
    if (installer == nullptr) continue;
    // A throwing installer is logged and the rest still run; bindings it made before throwing
    // stay.
    try {
      installer->InstallBindings(container);
    } catch (const std::exception& error) {
      engine_.Log().Error(fmt::format("The installer on '{}' failed: {}", component->Name(), error.what()));
    }
  }
  container.FlushInjectionQueue();
  // The list can include components the flush has just injected; OnInject runs once per component,
  // so they are not injected again.
  for (Component* component : components) container.Inject(*component);
}

void ProjectContext::OnSceneUnloaded(Scene& scene) {
  std::erase_if(scenes_, [&](const auto& entry) { return entry.first == &scene; });
}

}  // namespace host
