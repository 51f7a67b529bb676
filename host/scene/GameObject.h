#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/core/Object.h"
#include "host/scene/Component.h"

namespace host {

class Engine;
class Scene;
class Transform;

// A scene object: owns its components (the first is always its Transform) and its children.
// A new object is detached until it is placed in a scene or under a parent; hooks run only once
// it is active in the hierarchy of a loaded scene.
class GameObject final : public Object {
 public:
  GameObject(host::Engine& engine, std::string name);
  ~GameObject() override;

  host::Engine& Engine() const { return engine_; }
  host::Transform& Transform() const { return *transform_; }
  host::Scene* Scene() const { return scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  // Tells its components of a change (physics files colliders under their layer).
  void SetLayer(int layer);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
  }

  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  // This object and its descendants, depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This object, then its ancestors nearest first; inactive objects only when asked.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  std::size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

  GameObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const { return *children_.at(index); }
  GameObject& Root();
  bool IsDescendantOf(const GameObject& ancestor) const;

  // Changes whenever a component or a child is added anywhere in this subtree, or a component says
  // that it changed what it is, so that what is cached about a subtree knows when to look again.
  // Removals leave it: a cache that still counts what has gone is only too careful.
  std::uint64_t SubtreeVersion() const { return subtreeVersion_; }
  void MarkSubtreeChanged();

  GameObject& CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: to the root of its scene), keeping its world
  // placement when asked. Ownership moves with it.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Moves this object to the end of its parent's children (or of its scene's roots), so that it is
  // drawn over its siblings.
  void SetAsLastSibling();
  // Takes ownership of a detached object as the last child.
  GameObject& AdoptChild(std::unique_ptr<GameObject> child, bool worldPositionStays = false);

 private:
  friend class Component;
  friend class Engine;
  friend class Scene;

  void AttachComponent(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> ReleaseChild(GameObject& child);
  std::unique_ptr<GameObject> ReleaseFromOwner();
  void PlaceUnder(GameObject* parent, host::Scene* scene, std::unique_ptr<GameObject> self);
  // The transform keeps its parent's too, so that world placements need not go through the objects.
  void LinkParent(GameObject* parent);
  void SetSceneRecursive(host::Scene* scene);
  // Recomputes active-in-hierarchy for this subtree, then runs the hooks the change calls for.
  void RefreshActive();
  void RefreshHierarchyFlags();
  void ApplyLifecycle();
  void MarkDestroyedRecursive();
  void TeardownDisable();
  void TeardownDestroy();
  std::unique_ptr<Component> ReleaseComponent(Component& component);

  template <class T>
  void AppendInChildren(std::vector<T*>& out, bool includeInactive) const;
  friend class SceneManager;

  host::Engine& engine_;
  host::Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  host::Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  std::uint64_t subtreeVersion_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool lifecycleActive_ = false;
};

// `component` as a T, or none. A final type can only be the component's own type, which a type
// check answers faster than a cast searching the class hierarchy; searches over many objects
// (the UI's each pointer event) ask for final types all the time.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_final_v<T>) {
    return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = ComponentAs<T>(component.get()); match != nullptr && !component->IsDestroyed()) return match;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  out.clear();
  for (const auto& component : components_) {
    if (auto* match = ComponentAs<T>(component.get()); match != nullptr && !component->IsDestroyed()) {
      out.push_back(match);
    }
  }
}

template <class T>
void GameObject::AppendInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (auto* match = ComponentAs<T>(component.get()); match != nullptr && !component->IsDestroyed()) {
      out.push_back(match);
    }
  }
  for (const auto& child : children_) child->AppendInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* match = GetComponent<T>()) return match;
  for (const auto& child : children_) {
    if (T* match = child->GetComponentInChildren<T>(includeInactive)) return match;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  AppendInChildren(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* object = this; object != nullptr; object = object->parent_) {
    if (!includeInactive && !object->activeInHierarchy_) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace host
