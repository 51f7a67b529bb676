#pragma once

#include <algorithm>

#include "host/content/Blueprint.h"
#include "host/content/Template.h"
#include "host/content/TypeInfo.h"

namespace host::content {

// The root of what a template makes: a placement of another template is that template's root.
inline const ObjectPlan& MadeRoot(const Template& made) {
  const ObjectPlan* root = &made.Plan().roots.front();
  while (root->components.empty() && root->placed != nullptr) root = &root->placed->Plan().roots.front();
  return *root;
}

// The first component of the object's own plan that is a T (or derives from one), or none.
template <class T>
const ComponentPlan* FindComponentPlan(const ObjectPlan& object) {
  const auto found = std::find_if(object.components.begin(), object.components.end(), [](const ComponentPlan& c) {
    return dynamic_cast<const T*>(c.type->Prototype()) != nullptr;
  });
  return found != object.components.end() ? &*found : nullptr;
}

}  // namespace host::content
