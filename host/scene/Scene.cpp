#include "host/scene/Scene.h"

#include <algorithm>

#include "host/scene/GameObject.h"

namespace host {

namespace {
std::string NameFromPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}
}  // namespace

Scene::Scene(host::Engine& engine, std::string path, int handle)
    : engine_(engine), path_(std::move(path)), name_(NameFromPath(path_)), handle_(handle) {}

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::CreateGameObject(std::string name) {
  return AdoptRoot(std::make_unique<GameObject>(engine_, std::move(name)));
}

GameObject& Scene::AdoptRoot(std::unique_ptr<GameObject> object) {
  GameObject& adopted = *object;
  adopted.PlaceUnder(nullptr, this, std::move(object));
  adopted.RefreshActive();
  return adopted;
}

void Scene::MarkLoaded() {
  loaded_ = true;
  // Every object is active before the first hook runs, so hooks can find the whole scene.
  for (const auto& root : roots_) root->RefreshHierarchyFlags();
  // A hook may move a root to the kept scene, which shifts the roots after it: walk a copy.
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  for (GameObject* root : roots) root->ApplyLifecycle();
}

void Scene::Unload() {
  loaded_ = false;
  for (const auto& root : roots_) root->MarkDestroyedRecursive();
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->TeardownDisable();
  for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->TeardownDestroy();
  roots_.clear();
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
  const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<GameObject> released = std::move(*it);
  roots_.erase(it);
  return released;
}

}  // namespace host
