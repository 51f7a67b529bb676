#pragma once

#include <string>
#include <type_traits>
#include <typeindex>

#include "host/content/Asset.h"
#include "host/content/CheckContext.h"
#include "host/content/ReadContext.h"
#include "host/content/Scope.h"
#include "host/content/TypeRegistry.h"
#include "host/content/ValueType.h"
#include "host/core/Ref.h"
#include "host/scene/GameObject.h"

namespace host::content {

// What a reference is written as, in the words of an error message.
inline constexpr std::string_view kReferenceNeeded = "a reference {\"$ref\": \"id\"}";

// Checks {"$ref": "id"} against the ids of the file.
void CheckReference(const Json& value, CheckContext& context, const RefWanted& wanted);
// The object or component a checked reference names.
Object* ReadReference(const Json& value, ReadContext& context, const RefWanted& wanted);
// Checks a content path and that it names an asset `accepts` takes; null is refused when `required`.
void CheckAssetPath(const Json& value, CheckContext& context, std::type_index wanted, bool (*accepts)(const Asset&),
                    bool required);

// host::Ref<T> to an object (T = GameObject) or a component of the same file, or null.
template <class T>
class RefValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override {
    if (!value.is_null()) {
      CheckReference(value, context, Wanted(context.Types()));
    } else if (options.required) {
      context.Missing(kReferenceNeeded);
    }
  }
  void Read(const Json& value, void* target, ReadContext& context) const override {
    auto& ref = *static_cast<Ref<T>*>(target);
    ref = value.is_null() ? nullptr : dynamic_cast<T*>(ReadReference(value, context, Wanted(context.types)));
  }
  Json Dump(const void* source, const TypeRegistry& /*types*/) const override {
    const T* target = static_cast<const Ref<T>*>(source)->Get();
    if (target == nullptr) return nullptr;
    const auto* object = dynamic_cast<const Object*>(target);
    return Json::object({{"$ref", object != nullptr ? object->Name() : std::string()}});
  }
  bool TakesOwnComponent() const override { return !std::is_same_v<T, GameObject>; }
  void SetOwnComponent(void* target, GameObject& owner) const override {
    if constexpr (!std::is_same_v<T, GameObject>) *static_cast<Ref<T>*>(target) = owner.GetComponent<T>();
  }

 private:
  static RefWanted Wanted(const TypeRegistry& types) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return {true, nullptr, "GameObject"};
    } else {
      return {false, [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
              types.NameOf(typeid(T))};
    }
  }
};

// `const T*` to an asset (or a host::Template) by content path, or null.
template <class T>
class AssetRefValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& options) const override {
    CheckAssetPath(
        value, context, typeid(T), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; },
        options.required);
  }
  void Read(const Json& value, void* target, ReadContext& context) const override {
    *static_cast<const T**>(target) =
        value.is_null() ? nullptr
                        : dynamic_cast<const T*>(context.assets.FindAsset(value.get_ref<const std::string&>()));
  }
  Json Dump(const void* source, const TypeRegistry& /*types*/) const override {
    const T* asset = *static_cast<const T* const*>(source);
    return asset != nullptr ? Json(asset->Path()) : Json(nullptr);
  }
};

}  // namespace host::content
