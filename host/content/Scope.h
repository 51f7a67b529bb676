#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {
class Object;
class Template;
}  // namespace host

namespace host::content {

class TypeInfo;

// An object or component of a scene or template file, numbered in file order: an object, then
// its components, then its children. A placed template takes the numbers of all its entities.
struct Entity {
  const TypeInfo* component = nullptr;  // the type of a component; none for an object
  int componentCount = 0;               // of an object: its components follow it
  const Template* placed = nullptr;     // of an object: the template placed there
  bool IsObject() const { return component == nullptr; }
};

// What a reference field takes: an object, or a component that `accepts` converts.
struct RefWanted {
  bool object = false;
  bool (*accepts)(const Object&) = nullptr;
  std::string typeName;
};

// What a reference resolves to: an entity, or the Transform of an object entity.
struct RefTarget {
  int entity = -1;
  bool transform = false;
};

// The entities of one file and the ids ("$id") that name them. An id of a placed template's
// entity is reached through the placement's id: "enemy/body".
class Scope {
 public:
  int AddObject();
  int AddComponent(int object, const TypeInfo& type);
  int AddPlacement(const Template& placed);
  // False when the id is taken.
  bool AddId(const std::string& id, int entity);

  int Size() const { return static_cast<int>(entities_.size()); }
  const Entity& At(int entity) const { return entities_.at(static_cast<std::size_t>(entity)); }
  // The entity of an id, or -1.
  int Find(std::string_view id) const;
  // The target of a reference, or what is wrong with it. An object's id given for a component
  // takes the first of its components that fits, or its Transform.
  std::variant<RefTarget, std::string> Resolve(std::string_view id, const RefWanted& wanted) const;

 private:
  std::vector<Entity> entities_;
  std::map<std::string, int, std::less<>> ids_;
};

}  // namespace host::content
