/*
 * Turns C++ types into the run-time descriptions that content files are checked and read with. The
 * TypeRegistry templates capture what needs the static type as plain function pointers and return
 * a TypeBuilder, whose chained calls add fields, a base and an asset check. Each field gets a
 * FieldAccess that finds the value inside an object, while a ValueType shared by type does the
 * conversion. Objects travel as void* in between, so the address passed in must be that of the
 * registered type itself.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/TypeRegistry.h"
#include "host/content/ValueTypeOf.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"

namespace host::content {

namespace detail {

// A field reached through a member pointer of T or of one of its bases.
template <class T, class C, class M>
class MemberAccess final : public FieldAccess {
 public:
  explicit MemberAccess(M C::*member) : member_(member) {}
  void Read(const ValueType& type, const Json& value, void* self, ReadContext& context) const override {
    type.Read(value, Target(self), context);
  }
  Json Dump(const ValueType& type, const void* self, const TypeRegistry& types) const override {
    // The cast only lets Target serve both directions; Dump takes the address as const again.
    return type.Dump(Target(const_cast<void*>(self)), types);
  }
  void SetOwnComponent(const ValueType& type, void* self, GameObject& owner) const override {
    type.SetOwnComponent(Target(self), owner);
  }

 private:
  // A cast from void* adjusts nothing, so `self` must be the address of a T and not of one of its
  // bases. The member access then makes the step from T to C.
  M* Target(void* self) const { return &(static_cast<T*>(self)->*member_); }
  M C::*member_;
};

// A field reached through a getter and a setter.
template <class T, class C, class M, class Getter, class Setter>
class PropertyAccess final : public FieldAccess {
 public:
  PropertyAccess(Getter getter, Setter setter) : getter_(getter), setter_(setter) {}
  void Read(const ValueType& type, const Json& value, void* self, ReadContext& context) const override {
    // The value is read into a temporary, so the setter runs once with the complete value. M must
    // be default constructible for this.
    M read{};
    type.Read(value, &read, context);
    (static_cast<T*>(self)->*setter_)(std::move(read));
  }
  Json Dump(const ValueType& type, const void* self, const TypeRegistry& types) const override {
    // The copy gives Dump an address to read from even when the getter returns by value.
    const M current = (static_cast<const T*>(self)->*getter_)();
    return type.Dump(&current, types);
  }
  void SetOwnComponent(const ValueType& type, void* self, GameObject& owner) const override {
    // The setter is called even when the object has no fitting component and `found` stays empty.
    M found{};
    type.SetOwnComponent(&found, owner);
    (static_cast<T*>(self)->*setter_)(std::move(found));
  }

 private:
  Getter getter_;
  Setter setter_;
};

void CheckOptions(const TypeInfo& type, const std::string& field, const ValueType& value, const FieldOptions& options);

}  // namespace detail

// Declares the fields of a registered type T; returned by TypeRegistry::Component/Asset/Record.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // A member of T or of a base of T.
  template <class C, class M>
  requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, M C::*member, FieldOptions options = {}) {
    Add<M>(std::move(name), options, std::make_unique<detail::MemberAccess<T, C, M>>(member));
    return *this;
  }

  // A value written through a setter and dumped through a getter.
  template <class C, class R, class S>
  requires std::is_base_of_v<C, T> TypeBuilder& Property(std::string name, R (C::*getter)() const, void (C::*setter)(S),
                                                         FieldOptions options = {}) {
    using M = std::remove_cvref_t<R>;
    using Access = detail::PropertyAccess<T, C, M, R (C::*)() const, void (C::*)(S)>;
    // M is the getter's result without const and reference: a getter returning `const
    // std::string&` is handled as std::string. The setter's parameter type may differ as long as
    // an M converts to it.
    Add<M>(std::move(name), options, std::make_unique<Access>(getter, setter));
    return *this;
  }

  // A rule across the fields of an asset, checked once its file is sound and read; the check adds
  // each fault with the asset's file and the JSON path of the value at fault.
  TypeBuilder& Check(void (*check)(const T& asset, std::vector<ContentError>& errors))
  requires std::is_base_of_v<host::Asset, T> {
    info_.SetAssetCheck([check](const Object& asset, std::vector<ContentError>& errors) {
      // A type keeps one check, so a second call to Check replaces the first. Checks of registered
      // bases are kept apart and still run.
      check(static_cast<const T&>(asset), errors);
    });
    return *this;
  }

  // T takes over the fields of its registered base B (and converts to B where B is asked for).
  template <class B>
  requires std::is_base_of_v<B, T> TypeBuilder& Base() {
    // The cast goes through T because B may lie at an offset inside it, which a void* cannot show.
    // Only the type_index of B is stored here, and a second call to Base replaces it.
    info_.SetBase(typeid(B), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
    return *this;
  }

 private:
  template <class M>
  void Add(std::string name, FieldOptions options, std::unique_ptr<FieldAccess> access) {
    const ValueType& value = ValueTypeOf<M>();
    // This has to come before the name is moved from, and a throw here leaves the type without the
    // field.
    detail::CheckOptions(info_, name, value, options);
    info_.AddField(std::make_unique<FieldInfo>(std::move(name), value, options, std::move(access)));
  }

  TypeInfo& info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Component(std::string name) {
  // The qualified name is needed, since plain Component means this member function inside
  // TypeRegistry.
  static_assert(std::is_base_of_v<host::Component, T>, "a component type derives from host::Component");
  TypeInfo::Operations operations;
  // The result is a T address turned into void*, which is the form FieldAccess expects; it is null
  // when the object is not a T.
  operations.self = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
  operations.findFirst = [](const SceneManager& scenes) -> host::Component* {
    return scenes.FindObjectOfType<T>(true);
  };
  // For other types these pointers stay null, which is how IsCreatable tells that the type cannot
  // be made.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    operations.createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    operations.addTo = [](GameObject& owner) -> host::Component* { return &owner.AddComponent<T>(); };
  }
  return TypeBuilder<T>(Add(std::move(name), TypeKind::Component, typeid(T), operations));
}

template <class T>
TypeBuilder<T> TypeRegistry::Asset(std::string name) {
  static_assert(std::is_base_of_v<host::Asset, T>, "an asset type derives from host::Asset");
  TypeInfo::Operations operations;
  operations.self = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
  // An abstract asset type can still be registered, so that derived types take over its fields
  // through Base.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    operations.createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
  }
  return TypeBuilder<T>(Add(std::move(name), TypeKind::Asset, typeid(T), operations));
}

template <class T>
TypeBuilder<T> TypeRegistry::Record(std::string name) {
  // Records have no common base class, so they get no `self` operation and are handled by raw
  // address.
  static_assert(!std::is_base_of_v<Object, T>, "components and assets register with Component and Asset");
  TypeInfo::Operations operations;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    operations.createRecord = []() -> void* { return new T(); };
    // The type is lost once a record is a void*, so it must be released through this function and
    // not by a plain delete.
    operations.destroyRecord = [](void* record) { delete static_cast<T*>(record); };
  }
  return TypeBuilder<T>(Add(std::move(name), TypeKind::Record, typeid(T), operations));
}

template <class E>
void TypeRegistry::Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
  static_assert(std::is_enum_v<E>);
  EnumInfo info{std::move(name), {}};
  for (const auto& [valueName, value] : values) {
    // Names and values keep the order of the list. When two names share a value, lookup by value
    // gives the one listed first.
    info.values.emplace_back(std::string(valueName), static_cast<std::int64_t>(value));
  }
  AddEnum(typeid(E), std::move(info));
}

}  // namespace host::content
