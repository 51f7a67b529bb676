/*
 * Writes a live object and everything below it as one JSON tree, calling itself for each child.
 * Component fields go through the type registry, so a component of an unregistered type still
 * shows its name and enabled state, but no fields.
 */
#include "host/content/ObjectDump.h"

#include "host/content/Fields.h"
#include "host/content/TypeRegistry.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host::content {

Json DumpObject(const GameObject& object, const TypeRegistry& types) {
  Json dump = Json::object();
  dump["name"] = object.Name();
  dump["active"] = object.ActiveSelf();
  dump["tag"] = object.Tag();
  dump["layer"] = object.Layer();
  const Transform& transform = object.Transform();
  const Vector3 position = transform.LocalPosition();
  const Vector3 rotation = transform.LocalEulerAngles();
  const Vector3 scale = transform.LocalScale();
  dump["transform"] = {{"position", {position.x, position.y, position.z}},
                       {"rotation", {rotation.x, rotation.y, rotation.z}},
                       {"scale", {scale.x, scale.y, scale.z}}};
  Json components = Json::array();
  // Counting starts at 1, so the component at index 0 gets no entry in this list; the transform
  // has its own key above.
  for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
    const Component& component = object.ComponentAt(i);
    Json entry = Json::object();
    // typeid on a reference gives the component's dynamic type, so a derived component is named
    // and looked up as itself.
    entry["$type"] = types.NameOf(typeid(component));
    entry["$enabled"] = component.Enabled();
    if (const TypeInfo* type = types.Find(typeid(component)))
      entry.update(DumpFields(*type, type->Self(component), types));
    components.push_back(std::move(entry));
  }
  dump["components"] = std::move(components);
  Json children = Json::array();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) children.push_back(DumpObject(object.Child(i), types));
  dump["children"] = std::move(children);
  return dump;
}

}  // namespace host::content
