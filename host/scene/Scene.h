#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

class Engine;
class GameObject;

// A loaded scene: owns its root objects. Objects placed in a scene that is not loaded yet (while
// it is being built) run no hooks until the scene finishes loading.
class Scene {
 public:
  Scene(host::Engine& engine, std::string path, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Path() const { return path_; }
  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  host::Engine& Engine() const { return engine_; }

  GameObject& CreateGameObject(std::string name);
  // Takes ownership of a detached object as the last root.
  GameObject& AdoptRoot(std::unique_ptr<GameObject> object);

  std::size_t RootCount() const { return roots_.size(); }
  GameObject& Root(std::size_t index) const { return *roots_.at(index); }

 private:
  friend class GameObject;
  friend class SceneManager;

  void MarkLoaded();
  // Runs the disable and destroy hooks of every object and frees them.
  void Unload();
  std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);

  host::Engine& engine_;
  std::string path_;
  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace host
