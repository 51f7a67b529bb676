/*
 * Keeps the object tree consistent while objects move, change activity and are torn down. Each
 * move detaches the owning pointer, relinks it in PlaceUnder and then refreshes activity. Activity
 * has two stages: activeInHierarchy_ is what the tree calls for, and lifecycleActive_ is what the
 * components have been told. Hooks run when ApplyLifecycle brings the second in line with the
 * first. Teardown goes in separate passes over the subtree: mark, disable, destroy.
 */
#include "host/scene/GameObject.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>

#include "host/Engine.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"

namespace host {

namespace {
// Versions are compared only for equality, so one count serves every object of every engine.
std::uint64_t NextSubtreeVersion() {
  // Relaxed order is enough, since the atomic addition alone makes each number unique and no other
  // data is published through it.
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace

GameObject::GameObject(host::Engine& engine, std::string name)
    : Object(std::move(name)), engine_(engine), subtreeVersion_(NextSubtreeVersion()) {
  SetInstanceId(engine_.NextInstanceId());
  // This goes through AttachComponent, which puts the transform at index 0. No hook runs, because
  // lifecycleActive_ is still false.
  transform_ = &AddComponent<host::Transform>();
  // The transform is attached before the object has one to hand it.
  transform_->transform_ = transform_;
}

GameObject::~GameObject() {
  // Children go first, while their parent's components still exist.
  children_.clear();
  components_.clear();
}

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  // Stored before the hooks, so that they read the new layer.
  layer_ = layer;
  for (const auto& component : components_) {
    if (!component->IsDestroyed()) component->OnLayerChanged();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& attached = *component;
  attached.Attach(*this, engine_.NextInstanceId());
  components_.push_back(std::move(component));
  MarkSubtreeChanged();
  // The component is attached and listed by now, so its OnCreate can reach its object and be found
  // by searches. On an object that is not live yet, ApplyLifecycle activates it later.
  if (lifecycleActive_) attached.ActivateLifecycle();
}

void GameObject::MarkSubtreeChanged() {
  const std::uint64_t version = NextSubtreeVersion();
  // The whole chain up to the root gets the same new number; siblings and descendants keep theirs.
  for (GameObject* object = this; object != nullptr; object = object->parent_) object->subtreeVersion_ = version;
}

GameObject& GameObject::Root() {
  GameObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return *root;
}

// An object does not count as its own descendant, which is why SetParent tests for itself
// separately.
bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
    if (object == &ancestor) return true;
  }
  return false;
}

GameObject& GameObject::CreateChild(std::string name) {
  return AdoptChild(std::make_unique<GameObject>(engine_, std::move(name)));
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == this || (parent != nullptr && parent->IsDescendantOf(*this))) {
    engine_.Log().Error("Cannot make a game object a child of itself or of one of its descendants.");
    return;
  }
  // With neither parent nor scene, the owning pointer is held elsewhere and ReleaseFromOwner would
  // have nothing to hand over.
  if (parent_ == nullptr && scene_ == nullptr) {
    throw std::logic_error("A detached game object is placed with AdoptChild or AdoptRoot.");
  }
  if (parent == parent_ && parent != nullptr) return;
  if (parent == nullptr && parent_ == nullptr) return;
  // Read before the release, because LinkParent changes the transform's parent and with it what
  // the local values mean in the world.
  const std::optional<WorldPlacement> placement =
      worldPositionStays ? std::optional(transform_->GetWorldPlacement()) : std::nullopt;
  host::Scene* scene = parent != nullptr ? parent->scene_ : scene_;
  PlaceUnder(parent, scene, ReleaseFromOwner());
  if (placement) transform_->SetWorldPlacement(*placement);
  // Comes last, so that hooks see the new parent, scene and placement.
  RefreshActive();
}

void GameObject::SetAsLastSibling() {
  std::vector<std::unique_ptr<GameObject>>* siblings = parent_ != nullptr  ? &parent_->children_
                                                       : scene_ != nullptr ? &scene_->roots_
                                                                           : nullptr;
  if (siblings == nullptr) return;
  const auto self = std::find_if(siblings->begin(), siblings->end(),
                                 [this](const std::unique_ptr<GameObject>& sibling) { return sibling.get() == this; });
  // Moves this object to the end and keeps the order of the others: with B moving, A B C D becomes
  // A C D B.
  std::rotate(self, self + 1, siblings->end());
}

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child, bool worldPositionStays) {
  if (child->parent_ != nullptr || child->scene_ != nullptr) {
    throw std::logic_error("Only a detached game object can be adopted.");
  }
  // Taken now, because `child` is empty once it has been moved into PlaceUnder.
  GameObject& adopted = *child;
  const std::optional<WorldPlacement> placement =
      worldPositionStays ? std::optional(adopted.transform_->GetWorldPlacement()) : std::nullopt;
  adopted.PlaceUnder(this, scene_, std::move(child));
  if (placement) adopted.transform_->SetWorldPlacement(*placement);
  adopted.RefreshActive();
  return adopted;
}

void GameObject::LinkParent(GameObject* parent) {
  parent_ = parent;
  transform_->parent_ = parent != nullptr ? parent->transform_ : nullptr;
}

// Without a parent, `scene` must not be null. Activity is left as it was, so a caller that needs
// it updated calls RefreshActive afterwards.
void GameObject::PlaceUnder(GameObject* parent, host::Scene* scene, std::unique_ptr<GameObject> self) {
  LinkParent(parent);
  if (parent != nullptr) {
    parent->children_.push_back(std::move(self));
  } else {
    scene->roots_.push_back(std::move(self));
  }
  // Runs after linking, so that the new ancestors get the new version too.
  MarkSubtreeChanged();
  SetSceneRecursive(scene);
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject& child) {
  const auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> released = std::move(*it);
  children_.erase(it);
  // Only the parent links are cleared; scene_ keeps its value until PlaceUnder sets it.
  released->LinkParent(nullptr);
  return released;
}

std::unique_ptr<GameObject> GameObject::ReleaseFromOwner() {
  // The parent is asked first, because a child has a scene as well but only roots are in the
  // scene's own list.
  if (parent_ != nullptr) return parent_->ReleaseChild(*this);
  if (scene_ != nullptr) return scene_->ReleaseRoot(*this);
  return nullptr;
}

void GameObject::SetSceneRecursive(host::Scene* scene) {
  scene_ = scene;
  for (const auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::RefreshActive() {
  // Flags settle for the whole subtree before the first hook runs, so a hook that asks about a
  // child gets its new state.
  RefreshHierarchyFlags();
  ApplyLifecycle();
}

void GameObject::RefreshHierarchyFlags() {
  const bool containerActive =
      parent_ != nullptr ? parent_->activeInHierarchy_ : scene_ != nullptr && scene_->IsLoaded();
  // The parent's flag must be current before its children are visited. An object with activeSelf_
  // true under an inactive parent comes out inactive.
  activeInHierarchy_ = activeSelf_ && containerActive && !IsDestroyed();
  for (const auto& child : children_) child->RefreshHierarchyFlags();
}

// Loops go by index because a hook may add components or children and so reallocate the vectors. A
// component added during activation was already activated by AttachComponent, so reaching it here
// changes nothing.
void GameObject::ApplyLifecycle() {
  if (activeInHierarchy_ && !lifecycleActive_) {
    lifecycleActive_ = true;
    // A hook may deactivate the object again; the nested call has then undone what ran.
    for (std::size_t i = 0; i < components_.size() && lifecycleActive_; ++i) components_[i]->ActivateLifecycle();
  } else if (!activeInHierarchy_ && lifecycleActive_) {
    lifecycleActive_ = false;
    // Routines stop before OnDisable runs. The loop ends early if a hook makes the object active
    // again.
    for (std::size_t i = 0; i < components_.size() && !lifecycleActive_; ++i) {
      engine_.Routines().StopAllOf(*components_[i]);
      components_[i]->DeactivateLifecycle();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ApplyLifecycle();
}

// Scene::Unload runs this over its roots before any teardown hook, so component searches made by
// those hooks skip what is going away.
void GameObject::MarkDestroyedRecursive() {
  MarkDestroyed();
  for (const auto& component : components_) component->MarkComponentDestroyed();
  for (const auto& child : children_) child->MarkDestroyedRecursive();
}

// Routines are left for Teardown to stop. Being a pass of its own, it lets the whole subtree get
// OnDisable before TeardownDestroy brings the first OnDestroy.
void GameObject::TeardownDisable() {
  activeInHierarchy_ = false;
  if (lifecycleActive_) {
    lifecycleActive_ = false;
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->DeactivateLifecycle();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TeardownDisable();
}

void GameObject::TeardownDestroy() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Teardown();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->TeardownDestroy();
}

// Hands ownership to the caller without running hooks; the result is null if the component is not
// on this object.
std::unique_ptr<Component> GameObject::ReleaseComponent(Component& component) {
  const auto it =
      std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
  if (it == components_.end()) return nullptr;
  std::unique_ptr<Component> released = std::move(*it);
  components_.erase(it);
  return released;
}

}  // namespace host
