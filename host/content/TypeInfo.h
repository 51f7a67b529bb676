#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "host/content/ContentError.h"
#include "host/content/FieldOptions.h"
#include "host/content/Json.h"
#include "host/content/ValueType.h"

namespace host {
class Component;
class GameObject;
class Object;
class SceneManager;
}  // namespace host

namespace host::content {

class TypeRegistry;

enum class TypeKind { Component, Asset, Record };

// Reaches one field of an object whose address is given as the registered type.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  virtual void Read(const ValueType& type, const Json& value, void* self, ReadContext& context) const = 0;
  virtual Json Dump(const ValueType& type, const void* self, const TypeRegistry& types) const = 0;
  virtual void SetOwnComponent(const ValueType& type, void* self, GameObject& owner) const = 0;
};

// A designer-set field: its name in files, how its value is written, and what it declares.
class FieldInfo {
 public:
  FieldInfo(std::string name, const ValueType& type, FieldOptions options, std::unique_ptr<FieldAccess> access)
      : name_(std::move(name)), type_(type), options_(options), access_(std::move(access)) {}

  const std::string& Name() const { return name_; }
  const ValueType& Type() const { return type_; }
  const FieldOptions& Options() const { return options_; }
  void Read(const Json& value, void* self, ReadContext& context) const { access_->Read(type_, value, self, context); }
  Json Dump(const void* self, const TypeRegistry& types) const { return access_->Dump(type_, self, types); }
  void SetOwnComponent(void* self, GameObject& owner) const { access_->SetOwnComponent(type_, self, owner); }

 private:
  std::string name_;
  const ValueType& type_;
  FieldOptions options_;
  std::unique_ptr<FieldAccess> access_;
};

// A registered component, asset or record type: its full name, its fields (its own and those of
// its registered base), and how to make one.
class TypeInfo {
 public:
  // Made by TypeBuilder from the C++ type.
  struct Operations {
    std::unique_ptr<Object> (*createObject)() = nullptr;  // components and assets that can be made
    Component* (*addTo)(GameObject& owner) = nullptr;     // components that can be made
    void* (*self)(Object& object) = nullptr;              // components and assets: the registered type's address
    void* (*createRecord)() = nullptr;                    // records that can be made
    void (*destroyRecord)(void* record) = nullptr;
    Component* (*findFirst)(const SceneManager& scenes) = nullptr;  // components, inactive ones included
  };

  // A rule across the fields of an asset that no field can be checked for on its own; it adds
  // the faults of the asset, read from a sound file, with the JSON paths of the values at fault.
  using AssetCheck = std::function<void(const Object& asset, std::vector<ContentError>& errors)>;

  // A field found by name and the type (this one or a base) that declares it.
  struct FieldLookup {
    const FieldInfo* field = nullptr;
    const TypeInfo* owner = nullptr;
    explicit operator bool() const { return field != nullptr; }
  };
  // A field the game cannot do without, and the value it keeps when a file leaves it out.
  struct RequiredField {
    FieldLookup lookup;
    Json fallback;
  };

  TypeInfo(const TypeRegistry& registry, std::string name, TypeKind kind, std::type_index type, Operations operations);
  ~TypeInfo();
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  const std::string& Name() const { return name_; }
  TypeKind Kind() const { return kind_; }
  std::type_index Type() const { return type_; }
  // A type that is abstract or has no default constructor is known (for its fields and for
  // lookups) but cannot be placed in a file.
  bool IsCreatable() const;
  const TypeInfo* Base() const;
  // True when this type is `other` or derives from it through registered bases.
  bool IsA(const TypeInfo& other) const;

  FieldLookup FindField(std::string_view name) const;
  // Every field, the base's first, with the type that declares it.
  std::vector<FieldLookup> AllFields() const;
  // The fields that default to a component of the owner's object.
  const std::vector<FieldLookup>& OwnComponentFields() const;
  // The fields declared required, with their defaults in the file's form (null for a type that
  // cannot be made).
  const std::vector<RequiredField>& RequiredFields() const;

  // The address of `self` (of this type) as the registered type `owner`.
  void* Upcast(void* self, const TypeInfo& owner) const;

  Component& AddTo(GameObject& owner) const;
  std::unique_ptr<Object> CreateObject() const;
  void* Self(Object& object) const;
  const void* Self(const Object& object) const { return Self(const_cast<Object&>(object)); }
  void* CreateRecord() const { return operations_.createRecord(); }
  void DestroyRecord(void* record) const { operations_.destroyRecord(record); }
  Component* FindFirst(const SceneManager& scenes) const { return operations_.findFirst(scenes); }
  // One instance made once, to test what the type converts to before any instance exists.
  const Object* Prototype() const;
  // The asset checks of this type and of its bases, the base's first.
  void CheckAsset(const Object& asset, std::vector<ContentError>& errors) const;

  // Used by TypeBuilder.
  void AddField(std::unique_ptr<FieldInfo> field);
  void SetBase(std::type_index base, void* (*toBase)(void*));
  void SetAssetCheck(AssetCheck check) { assetCheck_ = std::move(check); }

 private:
  Json DefaultOf(const FieldLookup& lookup) const;

  const TypeRegistry& registry_;
  std::string name_;
  TypeKind kind_;
  std::type_index type_;
  Operations operations_;
  std::vector<std::unique_ptr<FieldInfo>> fields_;
  std::optional<std::type_index> base_;
  void* (*toBase_)(void*) = nullptr;
  AssetCheck assetCheck_;
  mutable std::unique_ptr<Object> prototype_;
  mutable std::optional<std::vector<FieldLookup>> ownComponentFields_;
  mutable std::optional<std::vector<RequiredField>> requiredFields_;
};

// A registered enumeration: the names a file may use for its values.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, std::int64_t>> values;

  const std::int64_t* ValueOf(std::string_view valueName) const;
  const std::string* NameOf(std::int64_t value) const;
};

}  // namespace host::content
