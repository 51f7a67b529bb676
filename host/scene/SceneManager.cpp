/*
 * Owns the scenes and carries out requests to load and unload them. LoadSceneAsync and
 * UnloadSceneAsync only queue a request; ProcessPending performs it and completes the operation
 * the caller holds. A load runs the builder registered for the path, then adds the scene and
 * starts its hooks. The kept scene sits in the same list but is left out of counts, lookups and
 * the choice of active scene, and it outlives Single loads.
 */
#include "host/scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "host/Engine.h"

namespace host {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

// Unloading runs hooks and uses the engine's routines and delayed calls, so those must still exist
// here.
SceneManager::~SceneManager() { UnloadAll(); }

// Registering a path again replaces its builder, so each path has one entry.
void SceneManager::RegisterScene(std::string path, SceneBuilder builder) {
  for (auto& [registered, existing] : builders_) {
    if (registered == path) {
      existing = std::move(builder);
      return;
    }
  }
  builders_.emplace_back(std::move(path), std::move(builder));
}

bool SceneManager::HasScene(std::string_view path) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](const auto& entry) { return entry.first == path; });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view path, LoadSceneMode mode) {
  if (!HasScene(path)) {
    engine_.Log().Error(fmt::format("Scene '{}' couldn't be loaded: there is no scene with this path.", path));
    SceneLoadFailed.Raise(std::string(path), "there is no scene with this path");
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({operation, std::string(path), nullptr, mode});
  return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  // The kept scene and the last ordinary scene cannot be unloaded on request; the caller gets
  // null.
  if (&scene == keptScene_ || SceneCount() <= 1) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  pending_.push_back({operation, scene.Path(), &scene, LoadSceneMode::Single});
  return operation;
}

Scene& SceneManager::CreateScene(std::string path) {
  Scene& scene = AddScene(std::make_unique<Scene>(engine_, std::move(path), nextHandle_++));
  if (activeScene_ == nullptr) activeScene_ = &scene;
  // The scene is still empty, so no hook runs now; objects added later become active as they are
  // placed.
  scene.MarkLoaded();
  return scene;
}

void SceneManager::SetActiveScene(Scene& scene) {
  if (&scene != keptScene_ && scene.IsLoaded()) activeScene_ = &scene;
}

std::size_t SceneManager::SceneCount() const { return scenes_.size() - (keptScene_ != nullptr ? 1 : 0); }

// The index skips the kept scene: with A, kept, B in the list, index 1 gives B.
Scene& SceneManager::SceneAt(std::size_t index) const {
  for (const auto& scene : scenes_) {
    if (scene.get() == keptScene_) continue;
    if (index == 0) return *scene;
    --index;
  }
  throw std::out_of_range("scene index");
}

// The same path may be loaded more than once; the earliest added match wins.
Scene* SceneManager::FindSceneByPath(std::string_view path) const {
  for (const auto& scene : scenes_) {
    if (scene.get() != keptScene_ && scene->Path() == path) return scene.get();
  }
  return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  if (object.Parent() != nullptr) {
    engine_.Log().Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  if (object.Scene() == nullptr) throw std::logic_error("A detached game object cannot be kept across loads.");
  Scene& kept = EnsureKeptScene();
  if (object.Scene() == &kept) return;
  // The object has no parent here, so its scene's root list gives up the owning pointer and the
  // kept scene takes it.
  object.PlaceUnder(nullptr, &kept, object.ReleaseFromOwner());
}

Scene& SceneManager::EnsureKeptScene() {
  if (keptScene_ == nullptr) {
    keptScene_ = &AddScene(std::make_unique<Scene>(engine_, "DontDestroyOnLoad", nextHandle_++));
    keptScene_->MarkLoaded();
  }
  return *keptScene_;
}

void SceneManager::ProcessPending() {
  // Requests made by hooks of a scene loaded here wait for the next frame.
  std::vector<Request> requests;
  requests.swap(pending_);
  for (const Request& request : requests) {
    if (request.unloadTarget != nullptr) {
      // An earlier request in this batch, such as a Single load, may have freed the target, so its
      // address is looked up before it is used. The operation completes either way.
      const bool stillLoaded =
          std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == request.unloadTarget; });
      if (stillLoaded) Unload(*request.unloadTarget);
      request.operation->done_ = true;
    } else {
      Load(request);
    }
  }
}

void SceneManager::Load(const Request& request) {
  // LoadSceneAsync queued the path only after finding it, and registration never removes an entry,
  // so the search succeeds.
  const auto builder =
      std::find_if(builders_.begin(), builders_.end(), [&](const auto& entry) { return entry.first == request.path; });
  auto scene = std::make_unique<Scene>(engine_, request.path, nextHandle_++);
  try {
    // The scene is not in scenes_ yet. If the builder throws, the half-built scene is freed on
    // return and the loaded ones stay untouched.
    builder->second(*scene);
  } catch (const std::exception& error) {
    engine_.Log().Error(fmt::format("Scene '{}' failed to load: {}", request.path, error.what()));
    request.operation->failed_ = true;
    request.operation->done_ = true;
    SceneLoadFailed.Raise(request.path, error.what());
    return;
  }
  if (request.mode == LoadSceneMode::Single) {
    // Runs backwards because Unload erases the entry. The old scenes go only after the new one is
    // built, and before its hooks run.
    for (std::size_t i = scenes_.size(); i-- > 0;) {
      if (scenes_[i].get() != keptScene_) Unload(*scenes_[i]);
    }
  }
  Scene& loaded = AddScene(std::move(scene));
  if (request.mode == LoadSceneMode::Single || activeScene_ == nullptr) activeScene_ = &loaded;
  // Listeners get the complete scene before any of its hooks has run; SceneLoaded follows once
  // they have.
  SceneBuilt.Raise(loaded);
  loaded.MarkLoaded();
  request.operation->done_ = true;
  SceneLoaded.Raise(loaded, request.mode);
}

void SceneManager::Unload(Scene& scene) {
  scene.Unload();
  // The roots are gone by now, but the Scene itself lives until the erase below, so listeners can
  // still read its path and name.
  SceneUnloaded.Raise(scene);
  if (activeScene_ == &scene) activeScene_ = nullptr;
  if (keptScene_ == &scene) keptScene_ = nullptr;
  std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
  // The earliest remaining ordinary scene takes over; if there is none, activeScene_ stays null.
  if (activeScene_ == nullptr) {
    for (const auto& remaining : scenes_) {
      if (remaining.get() != keptScene_) {
        activeScene_ = remaining.get();
        break;
      }
    }
  }
}

void SceneManager::UnloadAll() {
  while (!scenes_.empty()) Unload(*scenes_.back());
  // Cleared last, so that requests queued by hooks during the unloading go too.
  pending_.clear();
}

// The reference outlasts growth of the list, which moves the pointers and not the scenes.
Scene& SceneManager::AddScene(std::unique_ptr<Scene> scene) {
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

}  // namespace host
