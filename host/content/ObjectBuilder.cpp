/*
 * Turns a blueprint's plans into live objects in two walks over the same plan tree. Create makes
 * the objects and components and notes each one in built_ at base plus its entity; Fill then reads
 * field values into them through those slots. Both walks must arrive at the same base for a plan,
 * because a placed template counts its entities from the placement's own slot. built_ holds plain
 * pointers and is reset at the start of each build.
 */
#include "host/content/ObjectBuilder.h"

#include "host/content/Blueprint.h"
#include "host/content/Fields.h"
#include "host/content/ReadContext.h"
#include "host/content/Template.h"
#include "host/content/TypeInfo.h"
#include "host/math/Quaternion.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"

namespace host::content {

namespace {
constexpr const char* kDefaultObjectName = "GameObject";

// Tries scene, then parent, then detached, so a destination needs one of them set; the detached
// case also needs engine. There the caller's unique_ptr takes ownership and the returned reference
// points at what it holds.
GameObject& NewObject(std::string name, const auto& destination) {
  if (destination.scene != nullptr) return destination.scene->CreateGameObject(std::move(name));
  if (destination.parent != nullptr) return destination.parent->CreateChild(std::move(name));
  *destination.detached = std::make_unique<GameObject>(*destination.engine, std::move(name));
  return **destination.detached;
}

// Sets the values the plan carries and leaves the others as they are. For a placement this runs
// again on the template's root, so a root with layer 3 placed with layer 5 ends at 5, and placed
// without a layer stays at 3.
void ApplyObjectValues(const ObjectPlan& plan, GameObject& object) {
  if (plan.name) object.SetName(*plan.name);
  if (plan.tag) object.SetTag(*plan.tag);
  if (plan.layer) object.SetLayer(*plan.layer);
  Transform& transform = object.Transform();
  if (plan.position) transform.SetLocalPosition(*plan.position);
  if (plan.rotation) transform.SetLocalRotation(Quaternion::Euler(*plan.rotation));
  if (plan.scale) transform.SetLocalScale(*plan.scale);
}
}  // namespace

void ObjectBuilder::BuildScene(const Blueprint& blueprint, Scene& scene) {
  built_.assign(static_cast<std::size_t>(blueprint.scope.Size()), nullptr);
  for (const ObjectPlan& root : blueprint.roots) Create(root, 0, {.scene = &scene});
  for (const ObjectPlan& root : blueprint.roots) Fill(root, blueprint, 0);
}

// Needs at least one root in the blueprint. NewObject fills root through the detached pointer, so
// an exception in Fill still destroys the object.
std::unique_ptr<GameObject> ObjectBuilder::BuildDetached(const Blueprint& blueprint, Engine& engine) {
  built_.assign(static_cast<std::size_t>(blueprint.scope.Size()), nullptr);
  std::unique_ptr<GameObject> root;
  Create(blueprint.roots.front(), 0, {.engine = &engine, .detached = &root});
  Fill(blueprint.roots.front(), blueprint, 0);
  return root;
}

GameObject& ObjectBuilder::Create(const ObjectPlan& plan, int base, const Destination& destination) {
  GameObject* object = nullptr;
  if (plan.placed != nullptr) {
    // The template's root serves as the placed object. With base 10 and entity 4, the template's
    // own entity 2 lands in slot 16.
    object = &Create(plan.placed->Plan().roots.front(), base + plan.entity, destination);
  } else {
    object = &NewObject(kDefaultObjectName, destination);
    built_[static_cast<std::size_t>(base + plan.entity)] = object;
    for (const ComponentPlan& component : plan.components) {
      Component& added = component.type->AddTo(*object);
      added.SetEnabled(component.enabled);
      built_[static_cast<std::size_t>(base + component.entity)] = &added;
    }
    for (const ObjectPlan& child : plan.children) Create(child, base, {.parent = object});
  }
  ApplyObjectValues(plan, *object);
  if (plan.active) object->SetActive(*plan.active);
  return *object;
}

void ObjectBuilder::Fill(const ObjectPlan& plan, const Blueprint& blueprint, int base) {
  ReadContext context{types_, assets_, &blueprint.scope, built_.data() + base};
  if (plan.placed != nullptr) {
    const Blueprint& inner = plan.placed->Plan();
    const int innerBase = base + plan.entity;
    Fill(inner.roots.front(), inner, innerBase);
    // Overrides come after the template's own values so that they win. Their targets count from
    // innerBase, but references in them resolve with the placing file's scope and base.
    for (const OverridePlan& change : plan.overrides) {
      const TypeInfo& type = *inner.scope.At(change.entity).component;
      ReadFields(type, *change.fields, type.Self(*built_[static_cast<std::size_t>(innerBase + change.entity)]),
                 context);
    }
    return;
  }
  auto& owner = static_cast<GameObject&>(*built_[static_cast<std::size_t>(base + plan.entity)]);
  for (const ComponentPlan& component : plan.components) {
    void* self = component.type->Self(*built_[static_cast<std::size_t>(base + component.entity)]);
    ReadFields(*component.type, *component.fields, self, context);
    for (const TypeInfo::FieldLookup& found : component.type->OwnComponentFields()) {
      // A key present in the file keeps the owner's component from being filled in, whatever its
      // value.
      if (!component.fields->contains(found.field->Name())) {
        found.field->SetOwnComponent(component.type->Upcast(self, *found.owner), owner);
      }
    }
  }
  for (const ObjectPlan& child : plan.children) Fill(child, blueprint, base);
}

}  // namespace host::content
