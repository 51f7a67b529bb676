/*
 * Numbers the objects and components of a file and resolves ids to those numbers. Entities stand
 * in one flat list where an object's components directly follow it, so they must be added before
 * any child object. Find turns an id into a number, and Resolve then tests that entity against
 * what the field wants.
 */
#include "host/content/Scope.h"

#include "host/content/Template.h"
#include "host/content/TypeInfo.h"
#include "host/scene/Transform.h"

namespace host::content {

namespace {
const Object& TransformPrototype() {
  static const Transform prototype;
  return prototype;
}
}  // namespace

int Scope::AddObject() {
  entities_.emplace_back();
  return Size() - 1;
}

int Scope::AddComponent(int object, const TypeInfo& type) {
  ++entities_.at(static_cast<std::size_t>(object)).componentCount;
  entities_.push_back({&type, 0, nullptr});
  return Size() - 1;
}

int Scope::AddPlacement(const Template& placed) {
  const int start = Size();
  const Scope& inner = placed.Plan().scope;
  // Only entities are copied; the ids stay in the template's own scope, where Find looks them up.
  // The template needs at least one entity, as the first is marked as the placement.
  entities_.insert(entities_.end(), inner.entities_.begin(), inner.entities_.end());
  entities_[static_cast<std::size_t>(start)].placed = &placed;
  return start;
}

bool Scope::AddId(const std::string& id, int entity) { return ids_.emplace(id, entity).second; }

int Scope::Find(std::string_view id) const {
  const std::size_t slash = id.find('/');
  const auto it = ids_.find(id.substr(0, slash));
  if (it == ids_.end()) return -1;
  if (slash == std::string_view::npos) return it->second;
  const Template* placed = At(it->second).placed;
  if (placed == nullptr) return -1;
  const int inner = placed->Plan().scope.Find(id.substr(slash + 1));
  // Inner numbers count from the placement: with "enemy" at 5 and "body" at 2 in its template,
  // "enemy/body" is 7. Further slashes recurse into nested templates.
  return inner < 0 ? -1 : it->second + inner;
}

std::variant<RefTarget, std::string> Scope::Resolve(std::string_view id, const RefWanted& wanted) const {
  const std::string quoted = "'" + std::string(id) + "'";
  const int entity = Find(id);
  if (entity < 0) return "no object or component has the id " + quoted;
  const Entity& found = At(entity);
  if (wanted.object) {
    if (!found.IsObject()) return quoted + " is a component, not an object";
    return RefTarget{entity, false};
  }
  if (!found.IsObject()) {
    if (!wanted.accepts(*found.component->Prototype())) {
      return quoted + " is a '" + found.component->Name() + "', not a '" + wanted.typeName + "'";
    }
    return RefTarget{entity, false};
  }
  // For object 4 with two components this tries 5, then 6.
  for (int i = 1; i <= found.componentCount; ++i) {
    if (wanted.accepts(*At(entity + i).component->Prototype())) return RefTarget{entity + i, false};
  }
  // A Transform has no entity of its own, so the result is the object's number with the flag set.
  if (wanted.accepts(TransformPrototype())) return RefTarget{entity, true};
  return "the object " + quoted + " has no '" + wanted.typeName + "'";
}

}  // namespace host::content
