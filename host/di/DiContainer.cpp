/*
 * Resolves instances by exact type and injects components. Bindings are untyped pointers keyed by
 * type_index, so each way of binding must store the address of that very type for the cast in
 * TryResolve to hold. Find walks from this container up through its parents, while injection,
 * queued or direct, goes through Inject. Instantiate builds a copy, injects it, and only then
 * hands it to a parent or a scene.
 */
#include "host/di/DiContainer.h"

#include <stdexcept>

#include "host/Engine.h"
#include "host/content/Template.h"
#include "host/content/TypeInfo.h"
#include "host/content/TypeRegistry.h"
#include "host/core/Errors.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"

namespace host {

DiContainer::DiContainer(host::Engine& engine, DiContainer* parent) : engine_(engine), parent_(parent) {
  // Carries no lifetime, so Find takes it as present; a child's own entry is met before its
  // parent's.
  BindInstance<DiContainer>(*this);
}

void DiContainer::BindConcrete(Component& component) {
  // The cast to void* yields the start of the most derived object, the address that matches its
  // run-time type.
  Bind(typeid(component), dynamic_cast<void*>(&component), component.Lifetime());
}

void DiContainer::Bind(const content::TypeInfo& type, Object& instance) {
  void* typed = type.Self(instance);
  if (typed == nullptr) throw ArgumentException("instance", "The instance is no '" + type.Name() + "'.");
  Bind(type.Type(), typed, instance.Lifetime());
}

void DiContainer::Bind(std::type_index type, void* instance, std::shared_ptr<detail::Lifetime> lifetime) {
  if (instance == nullptr) throw ArgumentNullException("instance");
  for (const Binding& binding : bindings_) {
    if (binding.type == type) {
      throw std::logic_error("'" + engine_.Service<content::TypeRegistry>().NameOf(type) +
                             "' is bound twice in one container.");
    }
  }
  bindings_.push_back({type, instance, std::move(lifetime)});
}

void* DiContainer::Find(std::type_index type) const {
  for (const DiContainer* container = this; container != nullptr; container = container->parent_) {
    for (const Binding& binding : container->bindings_) {
      if (binding.type != type) continue;
      // Leaves only the inner loop: when the instance here is destroyed, a parent's binding of the
      // type can still answer.
      if (binding.lifetime != nullptr && !binding.lifetime->alive) break;
      return binding.instance;
    }
  }
  return nullptr;
}

void DiContainer::ThrowMissing(std::type_index type) const {
  throw ResolveException("There is no binding of '" + engine_.Service<content::TypeRegistry>().NameOf(type) +
                         "' in this container or its parents.");
}

void DiContainer::QueueForInject(Component& component) { queue_.emplace_back(component); }

void DiContainer::FlushInjectionQueue() {
  // Injection may queue more; those are injected in this same flush.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    // Goes by index because injecting may grow queue_ and move its elements; a component destroyed
    // while waiting reads as null.
    if (Component* component = queue_[i].Get()) Inject(*component);
  }
  queue_.clear();
}

void DiContainer::Inject(Component& component) { component.RunInject(*this); }

void DiContainer::InjectGameObject(GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) Inject(object.ComponentAt(i));
  for (std::size_t i = 0; i < object.ChildCount(); ++i) InjectGameObject(object.Child(i));
}

GameObject& DiContainer::Instantiate(const Template& original, Transform* parent, bool worldPositionStays) {
  std::unique_ptr<GameObject> copy = original.BuildCopy(engine_);
  InjectGameObject(*copy);
  if (parent != nullptr) return parent->GameObject().AdoptChild(std::move(copy), worldPositionStays);
  Scene* scene = engine_.Scenes().ActiveScene();
  // The copy is already built and injected here; on this throw its unique_ptr frees it.
  if (scene == nullptr) throw std::logic_error("A template is instantiated without a parent while no scene is active.");
  return scene->AdoptRoot(std::move(copy));
}

}  // namespace host
