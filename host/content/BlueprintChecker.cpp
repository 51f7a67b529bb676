/*
 * Turns the parsed document of a scene or template into object plans and reports faults to the
 * context. CheckObject walks the tree of objects, numbers objects and components in the
 * blueprint's scope, records their ids and queues their field values. CheckValues then works
 * through that queue, when a reference to an object further down the file can be resolved too.
 * Plans and queue hold pointers into the document, so it has to stay in place and unchanged while
 * they are used.
 */
#include "host/content/BlueprintChecker.h"

#include <algorithm>
#include <array>

#include "host/content/Blueprint.h"
#include "host/content/CheckContext.h"
#include "host/content/Fields.h"
#include "host/content/LoadSession.h"
#include "host/content/PlainValues.h"
#include "host/content/Template.h"
#include "host/content/TypeRegistry.h"
#include "host/content/ValueTypeOf.h"

namespace host::content {

namespace {

constexpr std::array<std::string_view, 10> kObjectKeys = {
    "$id", "name", "active", "tag", "layer", "transform", "components", "children", "template", "overrides"};
constexpr std::array<std::string_view, 3> kTransformKeys = {"position", "rotation", "scale"};

bool Contains(const auto& keys, std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// Walks the objects of one file: first their structure and ids, then, once every id is known,
// the field values (which may refer to ids anywhere in the file).
class ObjectChecker {
 public:
  ObjectChecker(Blueprint& blueprint, CheckContext& context) : blueprint_(blueprint), context_(context) {}

  void CheckObject(const Json& value, ObjectPlan& plan) {
    if (!value.is_object()) {
      context_.WrongKind("an object", value);
      return;
    }
    // A root object of a scene stands at depth 2 ("scene" and its index) and each level of
    // children adds two steps, so an object 31 levels below a root would reach 64 and be refused.
    // The object then gets no number and its plan keeps the defaults.
    if (!context_.CanDescend()) return;
    for (const auto& [key, item] : value.items()) {
      if (!Contains(kObjectKeys, key)) {
        const auto step = context_.At(key);
        context_.Error("unknown key '" + key + "' of an object");
      }
    }
    const auto placement = value.find("template");
    if (placement != value.end()) {
      Place(value, *placement, plan);
    } else {
      // The number has to be taken before CheckId ties an id to it and CheckComponents adds
      // components to it.
      plan.entity = blueprint_.scope.AddObject();
      if (value.contains("overrides")) {
        const auto step = context_.At("overrides");
        context_.Error("only a placed template takes \"overrides\"");
      }
    }
    CheckId(value, plan.entity);
    CheckOwnValues(value, plan);
    if (placement == value.end()) {
      CheckComponents(value, plan);
      CheckChildren(value, plan);
    }
  }

  // Has to run after the last CheckObject call. Overrides are checked here like components,
  // against the type of the component they change.
  void CheckValues() {
    context_.SetObjectScope(&blueprint_.scope);
    for (const Deferred& deferred : deferred_) {
      const auto step = context_.AtSavedPath(deferred.path);
      CheckFields(*deferred.type, *deferred.fields, context_, {"$type", "$id", "$enabled"}, deferred.given);
    }
  }

 private:
  // Field values waiting for the second pass. The path is saved as text because the guards that
  // built it are gone by then, and an error must still name its place in the file.
  struct Deferred {
    const TypeInfo* type;
    const Json* fields;
    std::string path;
    FieldSet given;
  };

  void Defer(const TypeInfo& type, const Json& fields, FieldSet given) {
    // Without its leading "$", "$.scene[0].components[1]" becomes ".scene[0].components[1]", which
    // can be appended to the "$" that the context's path starts with.
    deferred_.push_back({&type, &fields, context_.Path().substr(1), given});
  }

  void Place(const Json& value, const Json& path, ObjectPlan& plan) {
    const Template* placed = nullptr;
    {
      const auto step = context_.At("template");
      if (path.is_string()) {
        placed = context_.Session().RequirePlacement(path.get_ref<const std::string&>(), context_);
      } else {
        context_.WrongKind("the content path of a template", path);
      }
    }
    if (value.contains("components") || value.contains("children")) {
      context_.Error("a placed template takes no \"components\" or \"children\"; change its values with \"overrides\"");
    }
    // When no template was obtained, the placement is numbered as a plain object, so that its own
    // id and values can still be checked.
    plan.entity = placed != nullptr ? blueprint_.scope.AddPlacement(*placed) : blueprint_.scope.AddObject();
    plan.placed = placed;
    const auto overrides = value.find("overrides");
    if (placed == nullptr || overrides == value.end()) return;
    const auto step = context_.At("overrides");
    if (!overrides->is_object()) {
      context_.WrongKind("an object of component ids", *overrides);
      return;
    }
    // Override ids are looked up in the template's scope, so "health" means the template's
    // component even when this file uses the same id for something else.
    const Scope& inner = placed->Plan().scope;
    for (const auto& [id, fields] : overrides->items()) {
      const auto idStep = context_.At(id);
      const int entity = inner.Find(id);
      // The order of these tests matters: At is asked only for a number that was found, and the
      // component's type is read only once objects are ruled out.
      if (entity < 0) {
        context_.Error("the template '" + placed->Path() + "' has no id '" + id + "'");
      } else if (inner.At(entity).IsObject()) {
        context_.Error("'" + id + "' is an object; overrides change the fields of components");
      } else if (!fields.is_object()) {
        context_.WrongKind("an object of fields", fields);
      } else {
        plan.overrides.push_back({entity, &fields});
        Defer(*inner.At(entity).component, fields, FieldSet::Changes);
      }
    }
  }

  void CheckId(const Json& value, int entity) {
    const auto id = value.find("$id");
    if (id == value.end()) return;
    const auto step = context_.At("$id");
    if (!id->is_string() || id->get_ref<const std::string&>().empty()) {
      context_.WrongKind("a non-empty text", *id);
      return;
    }
    const auto& text = id->get_ref<const std::string&>();
    // The slash is kept for references into a placed template, such as "enemy/health", so a plain
    // id must not hold one.
    if (text.find('/') != std::string::npos) {
      context_.Error("the id '" + text + "' may not contain '/'");
    } else if (!blueprint_.scope.AddId(text, entity)) {
      context_.Error("the id '" + text + "' is used twice");
    }
  }

  // A missing key and a faulty one both leave the plan's optional empty, but only the faulty one
  // reports an error. An explicit false or 0 is thus kept apart from a value not given.
  void CheckOwnValues(const Json& value, ObjectPlan& plan) {
    if (const auto name = value.find("name"); name != value.end()) {
      const auto step = context_.At("name");
      if (name->is_string()) {
        plan.name = name->get<std::string>();
      } else {
        context_.WrongKind("a text", *name);
      }
    }
    if (const auto active = value.find("active"); active != value.end()) {
      const auto step = context_.At("active");
      if (active->is_boolean()) {
        plan.active = active->get<bool>();
      } else {
        context_.WrongKind("a boolean", *active);
      }
    }
    if (const auto tag = value.find("tag"); tag != value.end()) {
      const auto step = context_.At("tag");
      if (tag->is_string()) {
        plan.tag = tag->get<std::string>();
      } else {
        context_.WrongKind("a text", *tag);
      }
    }
    if (const auto layer = value.find("layer"); layer != value.end()) {
      const auto step = context_.At("layer");
      if (CheckNumber(*layer, context_, {0.0, 31.0}, {true, 0.0, 31.0, "a layer"})) plan.layer = layer->get<int>();
    }
    if (const auto transform = value.find("transform"); transform != value.end()) {
      const auto step = context_.At("transform");
      CheckTransform(*transform, plan);
    }
  }

  void CheckTransform(const Json& value, ObjectPlan& plan) {
    if (!value.is_object()) {
      context_.WrongKind("an object with \"position\", \"rotation\" and \"scale\"", value);
      return;
    }
    for (const auto& [key, item] : value.items()) {
      const auto step = context_.At(key);
      if (!Contains(kTransformKeys, key)) {
        context_.Error("unknown key '" + key + "' of a transform");
        continue;
      }
      // An unchanged error count shows that Check accepted the value. Only then may the three
      // elements be read, since indexing a const JSON array past its end is undefined.
      const std::size_t errorsBefore = context_.ErrorCount();
      ValueTypeOf<Vector3>().Check(item, context_, {});
      if (context_.ErrorCount() != errorsBefore) continue;
      // The key is one of the three by now, so the last choice below can only mean "scale".
      const Vector3 read{item[0].get<float>(), item[1].get<float>(), item[2].get<float>()};
      (key == "position" ? plan.position : key == "rotation" ? plan.rotation : plan.scale) = read;
    }
  }

  void CheckComponents(const Json& value, ObjectPlan& plan) {
    const auto components = value.find("components");
    if (components == value.end()) return;
    const auto step = context_.At("components");
    if (!components->is_array()) {
      context_.WrongKind("a list of components", *components);
      return;
    }
    for (std::size_t i = 0; i < components->size(); ++i) {
      const auto itemStep = context_.At(i);
      CheckComponent((*components)[i], plan);
    }
  }

  void CheckComponent(const Json& value, ObjectPlan& plan) {
    if (!value.is_object()) {
      context_.WrongKind("a component object with \"$type\"", value);
      return;
    }
    const TypeInfo* type = ComponentType(value);
    // A component whose type is refused is dropped whole: it gets no number, its "$id" is not
    // recorded and its fields are not queued, as there is no type to check them against.
    if (type == nullptr) return;
    ComponentPlan component{type, blueprint_.scope.AddComponent(plan.entity, *type), true, &value};
    if (const auto enabled = value.find("$enabled"); enabled != value.end()) {
      const auto step = context_.At("$enabled");
      if (enabled->is_boolean()) {
        component.enabled = enabled->get<bool>();
      } else {
        context_.WrongKind("a boolean", *enabled);
      }
    }
    CheckId(value, component.entity);
    Defer(*type, value, FieldSet::Whole);
    plan.components.push_back(component);
  }

  // Gives the type only when it is registered, is a component type and can be created. Otherwise
  // it reports one error, for the first test that fails, and returns null.
  const TypeInfo* ComponentType(const Json& value) {
    const auto typeName = value.find("$type");
    if (typeName == value.end()) {
      context_.Error("the component has no \"$type\"");
      return nullptr;
    }
    const auto step = context_.At("$type");
    if (!typeName->is_string()) {
      context_.WrongKind("a type name", *typeName);
      return nullptr;
    }
    const std::string& name = typeName->get_ref<const std::string&>();
    const TypeInfo* type = context_.Types().TypeByName(name);
    if (type == nullptr) {
      context_.Error("unknown type '" + name + "'");
    } else if (type->Kind() != TypeKind::Component) {
      context_.Error("'" + name + "' is not a component type");
    } else if (!type->IsCreatable()) {
      context_.Error("'" + name + "' is abstract and cannot be created");
    } else {
      return type;
    }
    return nullptr;
  }

  void CheckChildren(const Json& value, ObjectPlan& plan) {
    const auto children = value.find("children");
    if (children == value.end()) return;
    const auto step = context_.At("children");
    if (!children->is_array()) {
      context_.WrongKind("a list of objects", *children);
      return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
      const auto itemStep = context_.At(i);
      ObjectPlan child;
      CheckObject((*children)[i], child);
      // The queue points into the document and not into the plans, so neither this move nor the
      // growth of the list disturbs it.
      plan.children.push_back(std::move(child));
    }
  }

  Blueprint& blueprint_;
  CheckContext& context_;
  std::vector<Deferred> deferred_;
};

void CheckOnlyKey(const Json& document, std::string_view only, CheckContext& context) {
  for (const auto& [key, item] : document.items()) {
    if (key == only) continue;
    const auto step = context.At(key);
    context.Error("unknown key '" + key + "' of a content file");
  }
}

}  // namespace

// Expects a document with the "scene" key, which KindOfContent tests for, because indexing a const
// JSON object with a missing key is undefined. Faulty roots are added too, so the errors, not the
// roots, tell whether the blueprint is usable.
void CheckSceneDocument(Blueprint& blueprint, CheckContext& context) {
  const Json& document = *blueprint.document;
  CheckOnlyKey(document, "scene", context);
  ObjectChecker checker(blueprint, context);
  {
    const Json& objects = document["scene"];
    const auto step = context.At("scene");
    if (!objects.is_array()) {
      context.WrongKind("a list of objects", objects);
      return;
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const auto itemStep = context.At(i);
      ObjectPlan root;
      checker.CheckObject(objects[i], root);
      blueprint.roots.push_back(std::move(root));
    }
  }
  // The step into "scene" has to end before this call: saved paths are appended to the current
  // path, which would otherwise give "$.scene.scene[0]" instead of "$.scene[0]".
  checker.CheckValues();
}

void CheckTemplateDocument(Blueprint& blueprint, CheckContext& context, std::string_view templateName) {
  const Json& document = *blueprint.document;
  CheckOnlyKey(document, "template", context);
  ObjectChecker checker(blueprint, context);
  ObjectPlan root;
  {
    const auto step = context.At("template");
    checker.CheckObject(document["template"], root);
  }
  // A root that is itself a placement stays unnamed here, so that the name of the template it
  // places is not replaced.
  if (!root.name && root.placed == nullptr) root.name = std::string(templateName);
  blueprint.roots.push_back(std::move(root));
  checker.CheckValues();
}

}  // namespace host::content
