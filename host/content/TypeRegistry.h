#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/content/ContentError.h"
#include "host/content/TypeInfo.h"

namespace host {
class Engine;
}

namespace host::content {

template <class T>
class TypeBuilder;
class AssetDatabase;
struct Blueprint;

// The table of component, asset and record types that files can name, and of their
// designer-set fields. One table serves loading, TypeByName, validation and dumps.
//
// Each type registers once, next to its code, from a function that a per-subsystem list calls
// (host types: RegisterHostTypes; game types: RegisterGameTypes); the registering code
// includes host/content/TypeBuilder.h:
//
//   void HealthSystem::RegisterType(host::content::TypeRegistry& registry) {
//     registry.Component<HealthSystem>("HealthSystemLogic::HealthSystem")
//         .Field("maxHealth", &HealthSystem::maxHealth, host::content::Range(0, 1000))
//         .Field("hitZones", &HealthSystem::hitZones);             // std::vector<host::Ref<HitZone>>
//   }
//   registry.Component<ProjectileMultiple>("ProjectileMultiple")
//       .Base<ProjectileBase>()                                    // takes over the base's fields
//       .Field("projectilesCount", &ProjectileMultiple::projectilesCount, host::content::Min(1));
//   registry.Asset<LevelData>("LevelData").Field("reward", &LevelData::reward);  // a host::Asset
//   registry.Record<LevelReward>("LevelReward").Field("defeatMultiplier", &LevelReward::defeatMultiplier);
//   registry.Record<DirectHitEffectBase>("Tallowick::Pinecrest::HitSystem::DirectHitEffectBase");
//   registry.Record<DirectHitDamage>("Tallowick::Pinecrest::HitSystem::DirectHitDamage")
//       .Base<DirectHitEffectBase>().Field("damage", &DirectHitDamage::damage, host::content::Min(0));
//   registry.Enum<Ease>("TweenComponents::Ease", {{"Linear", Ease::Linear}, {"InQuad", Ease::InQuad}});
//   registry.Component<host::ui::RectTransform>("host::ui::RectTransform")
//       .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
//
// A static member function (as above) reaches private fields. The kind of a field follows from
// its C++ type: bool, integers, float, std::string, Vector2, Vector2Int, Vector3, Quaternion
// (Euler degrees), Color, registered enums, registered records held by value, std::vector of
// any of these, host::SerializableDictionary, std::unique_ptr<Base> of registered polymorphic
// records ({"$type": ...} in the file), host::Ref<T> to an object or component of the same file,
// `const T*` to a host::Asset (a host::Template included) by content path.
// Registered types are default-constructible without side effects: one instance per component
// and asset type serves to test what the type converts to.
class TypeRegistry {
 public:
  // With the host's own types.
  explicit TypeRegistry(Engine& engine);
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  template <class T>
  TypeBuilder<T> Component(std::string name);
  template <class T>
  TypeBuilder<T> Asset(std::string name);
  template <class T>
  TypeBuilder<T> Record(std::string name);
  template <class E>
  void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values);

  // The type of a full name with its namespace in C++ form ("HealthSystemLogic::HealthSystem").
  const TypeInfo* TypeByName(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(typeid(T));
  }
  const EnumInfo* FindEnum(std::type_index type) const;
  // The registered name of a type, or its C++ name when it is not registered.
  std::string NameOf(std::type_index type) const;

  // The scenes the project's start has checked, by file, each with all it places.
  using CheckedScenes = std::map<std::string, std::unique_ptr<Blueprint>, std::less<>>;
  // A rule of the whole project that no file can be checked for on its own, such as what one
  // asset must find in another. Runs once every file and the project's start are sound, so it
  // may load any asset; it adds the faults it finds. It is handed the scenes the start checked:
  // checking them again would double the time the game takes to start.
  using ProjectCheck =
      std::function<void(AssetDatabase& assets, const CheckedScenes& scenes, std::vector<ContentError>& errors)>;
  void AddProjectCheck(ProjectCheck check) { projectChecks_.push_back(std::move(check)); }
  const std::vector<ProjectCheck>& ProjectChecks() const { return projectChecks_; }

 private:
  TypeInfo& Add(std::string name, TypeKind kind, std::type_index type, TypeInfo::Operations operations);
  void AddEnum(std::type_index type, EnumInfo info);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, const TypeInfo*, std::less<>> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
  std::vector<ProjectCheck> projectChecks_;
};

}  // namespace host::content
