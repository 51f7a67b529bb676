#pragma once

#include <memory>

#include "host/content/Asset.h"
#include "host/content/Blueprint.h"

namespace host {

class Engine;
class GameObject;
class Scene;
class Transform;

// A template object: objects and components read from a template file, copied whenever it is
// instantiated. References inside a copy point into that copy. A field that refers to a
// template is a `const host::Template*`.
class Template final : public Asset {
 public:
  // A copy outside any scene, so none of its hooks has run yet, named after the template
  // followed by "(Clone)".
  std::unique_ptr<GameObject> BuildCopy(Engine& engine) const;
  const content::Blueprint& Plan() const { return *blueprint_; }

 private:
  friend class content::LoadSession;
  std::unique_ptr<content::Blueprint> blueprint_;
};

// A copy of the template as the last child of `parent` (with the template's values as local
// values unless the world placement is kept), or as the last root of `scene`. Its hooks run at
// once when it is active in a loaded scene. Instantiating through a DiContainer injects it first.
GameObject& Instantiate(const Template& original, Transform& parent, bool worldPositionStays = false);
GameObject& Instantiate(const Template& original, Scene& scene);

}  // namespace host
