#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Event.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"

namespace host {

class Engine;

enum class LoadSceneMode { Single, Additive };

// The progress of an asynchronous scene load or unload.
class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  // A load whose scene could not be built is done and failed.
  bool HasFailed() const { return failed_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  bool failed_ = false;
};

// Fills a new scene with its objects. Throwing fails the load and nothing of the scene remains.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void RegisterScene(std::string path, SceneBuilder builder);
  bool HasScene(std::string_view path) const;

  // Queues a load, carried out at the end of the frame. Single replaces every loaded scene but
  // the scene of kept objects. An unknown path logs an error, raises SceneLoadFailed and returns no
  // operation.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view path, LoadSceneMode mode = LoadSceneMode::Single);
  // Queues an unload; returns no operation when it is the only loaded scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
  // A new empty scene, loaded at once (added to the loaded ones).
  Scene& CreateScene(std::string path);

  Scene* ActiveScene() const { return activeScene_; }
  void SetActiveScene(Scene& scene);
  // Loaded scenes in load order, without the scene of kept objects.
  std::size_t SceneCount() const;
  Scene& SceneAt(std::size_t index) const;
  Scene* FindSceneByPath(std::string_view path) const;

  // Moves a root object into the scene of objects kept across loads.
  void DontDestroyOnLoad(GameObject& object);
  // The scene of objects kept across loads, made when first asked for.
  Scene& EnsureKeptScene();
  Scene* KeptScene() const { return keptScene_; }

  // Raised when a loading scene's objects exist, the scenes it replaces are gone and none of its
  // objects has run a hook yet: the moment for installers and injection.
  Event<Scene&> SceneBuilt;
  // Raised once a scene has loaded and its objects ran their creation hooks.
  Event<Scene&, LoadSceneMode> SceneLoaded;
  Event<Scene&> SceneUnloaded;
  // Raised with the path and the reason when a requested scene cannot be loaded: no scene has that
  // path, or building it failed (the error is logged too, and nothing of the scene remains).
  Event<const std::string&, const std::string&> SceneLoadFailed;

  // Components of a type over every loaded scene: scenes in load order, each depth first in child
  // order; objects inactive in the hierarchy only when asked.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    for (const auto& scene : scenes_) {
      for (std::size_t i = 0; i < scene->RootCount(); ++i) scene->Root(i).AppendInChildren(out, includeInactive);
    }
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& scene : scenes_) {
      for (std::size_t i = 0; i < scene->RootCount(); ++i) {
        if (T* found = scene->Root(i).GetComponentInChildren<T>(includeInactive)) return found;
      }
    }
    return nullptr;
  }

  // The scene-load step of a frame: carries out queued loads and unloads in order.
  void ProcessPending();
  // Unloads every scene, kept objects included; used when the engine shuts down.
  void UnloadAll();

 private:
  struct Request {
    std::shared_ptr<AsyncOperation> operation;
    std::string path;
    Scene* unloadTarget = nullptr;
    LoadSceneMode mode = LoadSceneMode::Single;
  };

  void Load(const Request& request);
  void Unload(Scene& scene);
  Scene& AddScene(std::unique_ptr<Scene> scene);

  Engine& engine_;
  std::vector<std::pair<std::string, SceneBuilder>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Request> pending_;
  Scene* activeScene_ = nullptr;
  Scene* keptScene_ = nullptr;
  int nextHandle_ = 1;
};

}  // namespace host
