#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/content/Json.h"
#include "host/content/Scope.h"
#include "host/math/Vector3.h"

namespace host {
class Template;
}

namespace host::content {

class TypeInfo;

// A checked scene or template file, ready to be built any number of times. Field values stay
// in the document and are read when built.
struct ComponentPlan {
  const TypeInfo* type = nullptr;
  int entity = 0;
  bool enabled = true;
  const Json* fields = nullptr;
};

// Field values a placement gives one component of its template.
struct OverridePlan {
  int entity = 0;  // in the template's numbering
  const Json* fields = nullptr;
};

struct ObjectPlan {
  int entity = 0;
  // Unset values keep the object's own (for a placement: the template's).
  std::optional<std::string> name;
  std::optional<bool> active;
  std::optional<std::string> tag;
  std::optional<int> layer;
  std::optional<Vector3> position;
  std::optional<Vector3> rotation;  // Euler degrees
  std::optional<Vector3> scale;
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
  const Template* placed = nullptr;
  std::vector<OverridePlan> overrides;
};

struct Blueprint {
  std::string file;
  std::unique_ptr<Json> document;
  Scope scope;
  std::vector<ObjectPlan> roots;  // a template has one
};

}  // namespace host::content
