#pragma once

#include <memory>
#include <vector>

namespace host {
class Engine;
class GameObject;
class Object;
class Scene;
}  // namespace host

namespace host::content {

class AssetLookup;
class TypeRegistry;
struct Blueprint;
struct ObjectPlan;

// Builds the objects of a checked blueprint: first every object and component, then their field
// values, so references may point anywhere in the file. No hook runs while it builds: a scene is
// not loaded yet and a template's copy is in no scene.
class ObjectBuilder {
 public:
  ObjectBuilder(const TypeRegistry& types, const AssetLookup& assets) : types_(types), assets_(assets) {}

  void BuildScene(const Blueprint& blueprint, Scene& scene);
  // The one root of a template's blueprint, outside any scene.
  std::unique_ptr<GameObject> BuildDetached(const Blueprint& blueprint, Engine& engine);

 private:
  // Where a new object goes: a scene's roots, under a parent, or out of any scene.
  struct Destination {
    Scene* scene = nullptr;
    GameObject* parent = nullptr;
    Engine* engine = nullptr;
    std::unique_ptr<GameObject>* detached = nullptr;
  };

  GameObject& Create(const ObjectPlan& plan, int base, const Destination& destination);
  void Fill(const ObjectPlan& plan, const Blueprint& blueprint, int base);

  const TypeRegistry& types_;
  const AssetLookup& assets_;
  std::vector<Object*> built_;
};

}  // namespace host::content
