/*
 * Copies templates into a running game. Both Instantiate overloads have BuildCopy finish a
 * detached copy and then hand over its ownership, so the returned reference is to an object that
 * the parent or the scene holds.
 */
#include "host/content/Template.h"

#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/ObjectBuilder.h"
#include "host/content/TypeRegistry.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"

namespace host {

std::unique_ptr<GameObject> Template::BuildCopy(Engine& engine) const {
  content::ObjectBuilder builder(engine.Service<content::TypeRegistry>(), engine.Service<content::AssetDatabase>());
  std::unique_ptr<GameObject> copy = builder.BuildDetached(Plan(), engine);
  // Further copies get the same name: "Enemy" gives "Enemy(Clone)" each time.
  copy->SetName(Name() + "(Clone)");
  return copy;
}

GameObject& Instantiate(const Template& original, Transform& parent, bool worldPositionStays) {
  GameObject& owner = parent.GameObject();
  return owner.AdoptChild(original.BuildCopy(owner.Engine()), worldPositionStays);
}

GameObject& Instantiate(const Template& original, Scene& scene) {
  return scene.AdoptRoot(original.BuildCopy(scene.Engine()));
}

}  // namespace host
