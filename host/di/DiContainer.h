#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "host/core/Object.h"
#include "host/core/Ref.h"

namespace host {

class Component;
class Engine;
class GameObject;
class Template;
class Transform;

namespace content {
class TypeInfo;
}

// Resolve of a type that is bound nowhere up the chain of containers.
class ResolveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Single instances by type, looked up here first and then in the parent: the application-wide
// container (ProjectContext) is the parent of every scene's. A binding is an instance that
// exists already; one whose object has been destroyed counts as absent. A container resolves
// itself as DiContainer. Components receive their container in OnInject, once, before OnCreate:
// keep it only while it outlives the component (a scene's container lives with its scene).
class DiContainer {
 public:
  explicit DiContainer(host::Engine& engine, DiContainer* parent = nullptr);
  DiContainer(const DiContainer&) = delete;
  DiContainer& operator=(const DiContainer&) = delete;

  host::Engine& Engine() const { return engine_; }
  DiContainer* Parent() const { return parent_; }

  // Binds `instance` as the single instance of T. A second binding of T here is an error.
  template <class T>
  void BindInstance(T& instance) {
    std::shared_ptr<detail::Lifetime> lifetime;
    if constexpr (std::is_polymorphic_v<T> || std::is_base_of_v<Object, T>) lifetime = detail::LifetimeOf(&instance);
    Bind(typeid(T), &instance, std::move(lifetime));
  }
  // Binds a component as the single instance of its own run-time class, not of its bases.
  void BindConcrete(Component& component);
  // Binds an object as the single instance of a registered type it is.
  void Bind(const content::TypeInfo& type, Object& instance);

  template <class T>
  T* TryResolve() const {
    return static_cast<T*>(Find(typeid(T)));
  }
  // Throws ResolveException when T is bound nowhere.
  template <class T>
  T& Resolve() const {
    if (T* found = TryResolve<T>()) return *found;
    ThrowMissing(typeid(T));
  }

  // Injects the component at the next FlushInjectionQueue.
  void QueueForInject(Component& component);
  void FlushInjectionQueue();
  // Runs OnInject with this container, once in the component's life.
  void Inject(Component& component);
  // Every component of the object and of its descendants, inactive ones included.
  void InjectGameObject(GameObject& object);

  // A copy of the template, injected before any of its hooks runs, as the last child of
  // `parent` or, without one, as the last root of the active scene.
  GameObject& Instantiate(const Template& original, Transform* parent = nullptr, bool worldPositionStays = false);

 private:
  struct Binding {
    std::type_index type;
    void* instance;
    std::shared_ptr<detail::Lifetime> lifetime;
  };

  void Bind(std::type_index type, void* instance, std::shared_ptr<detail::Lifetime> lifetime);
  void* Find(std::type_index type) const;
  [[noreturn]] void ThrowMissing(std::type_index type) const;

  host::Engine& engine_;
  DiContainer* parent_;
  std::vector<Binding> bindings_;
  std::vector<Ref<Component>> queue_;
};

}  // namespace host
