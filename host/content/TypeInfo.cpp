/*
 * Answers questions about one registered type: its fields, its bases, its defaults and how to make
 * an instance. Lookups walk the chain of registered bases, and addresses are converted along the
 * same chain. The prototype and the two lists of special fields are made on first use and then
 * kept, so fields and bases must all be registered before those lists are asked for.
 */
#include "host/content/TypeInfo.h"

#include <stdexcept>

#include "host/content/TypeRegistry.h"
#include "host/core/Object.h"

namespace host::content {

TypeInfo::TypeInfo(const TypeRegistry& registry, std::string name, TypeKind kind, std::type_index type,
                   Operations operations)
    : registry_(registry), name_(std::move(name)), kind_(kind), type_(type), operations_(operations) {}

// Defined here because destroying `prototype_` needs the complete Object, which the header only
// declares.
TypeInfo::~TypeInfo() = default;

bool TypeInfo::IsCreatable() const {
  return kind_ == TypeKind::Record ? operations_.createRecord != nullptr : operations_.createObject != nullptr;
}

const TypeInfo* TypeInfo::Base() const { return base_ ? registry_.Find(*base_) : nullptr; }

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type != nullptr; type = type->Base()) {
    // Identity is compared by address, so both must come from the same registry.
    if (type == &other) return true;
  }
  return false;
}

TypeInfo::FieldLookup TypeInfo::FindField(std::string_view name) const {
  // The search starts at the most derived type, so a field there hides one of the same name in a
  // base. AllFields lists both.
  for (const TypeInfo* type = this; type != nullptr; type = type->Base()) {
    for (const auto& field : type->fields_) {
      if (field->Name() == name) return {field.get(), type};
    }
  }
  return {};
}

std::vector<TypeInfo::FieldLookup> TypeInfo::AllFields() const {
  std::vector<FieldLookup> all;
  if (const TypeInfo* base = Base()) all = base->AllFields();
  for (const auto& field : fields_) all.push_back({field.get(), this});
  return all;
}

const std::vector<TypeInfo::FieldLookup>& TypeInfo::OwnComponentFields() const {
  if (!ownComponentFields_) {
    // Filled once; a field added later would not appear.
    ownComponentFields_.emplace();
    for (const FieldLookup& lookup : AllFields()) {
      if (lookup.field->Options().ownComponentByDefault) ownComponentFields_->push_back(lookup);
    }
  }
  return *ownComponentFields_;
}

const std::vector<TypeInfo::RequiredField>& TypeInfo::RequiredFields() const {
  if (!requiredFields_) {
    requiredFields_.emplace();
    for (const FieldLookup& lookup : AllFields()) {
      if (lookup.field->Options().required) requiredFields_->push_back({lookup, DefaultOf(lookup)});
    }
  }
  return *requiredFields_;
}

Json TypeInfo::DefaultOf(const FieldLookup& lookup) const {
  if (kind_ == TypeKind::Record) {
    if (operations_.createRecord == nullptr) return nullptr;
    // The temporary record is released by its own destroy function, also when Dump throws.
    const std::unique_ptr<void, void (*)(void*)> record(CreateRecord(), operations_.destroyRecord);
    return lookup.field->Dump(Upcast(record.get(), *lookup.owner), registry_);
  }
  const Object* prototype = Prototype();
  if (prototype == nullptr) return nullptr;
  // The default is whatever the constructor left in the prototype. Dump only reads, so the
  // const_cast changes nothing.
  return lookup.field->Dump(Upcast(const_cast<void*>(Self(*prototype)), *lookup.owner), registry_);
}

void* TypeInfo::Upcast(void* self, const TypeInfo& owner) const {
  const TypeInfo* type = this;
  while (type != &owner) {
    if (type->toBase_ == nullptr) throw std::logic_error("'" + owner.Name() + "' is not a base of '" + name_ + "'");
    // Each function converts from its own type to the next base only, so the steps cannot be
    // skipped: with C deriving from B and B from A, the address goes from C to B and then to A.
    self = type->toBase_(self);
    type = type->Base();
  }
  return self;
}

Component& TypeInfo::AddTo(GameObject& owner) const {
  // Null for assets and records, and for components that cannot be made.
  if (operations_.addTo == nullptr) throw std::logic_error("'" + name_ + "' cannot be added to an object");
  return *operations_.addTo(owner);
}

std::unique_ptr<Object> TypeInfo::CreateObject() const {
  if (operations_.createObject == nullptr) throw std::logic_error("'" + name_ + "' cannot be created");
  return operations_.createObject();
}

void* TypeInfo::Self(Object& object) const { return operations_.self(object); }

void TypeInfo::CheckAsset(const Object& asset, std::vector<ContentError>& errors) const {
  // Base checks get the same object, so a derived check runs after the faults of its bases are in
  // `errors`.
  if (const TypeInfo* base = Base()) base->CheckAsset(asset, errors);
  if (assetCheck_) assetCheck_(asset, errors);
}

const Object* TypeInfo::Prototype() const {
  // Types that cannot be made return null, so callers must test for it or know that the type is
  // creatable.
  if (!prototype_ && operations_.createObject != nullptr) prototype_ = operations_.createObject();
  return prototype_.get();
}

void TypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
  const std::string& name = field->Name();
  // The '$' is kept for keys such as "$ref" and "$id", which a field could otherwise collide with.
  if (name.empty() || name.front() == '$')
    throw std::logic_error("'" + name_ + "': a field name may not be empty or start with '$'");
  // Only this type's own fields are compared; repeating a base's name is allowed.
  for (const auto& existing : fields_) {
    if (existing->Name() == name) throw std::logic_error("'" + name_ + "' registers the field '" + name + "' twice");
  }
  fields_.push_back(std::move(field));
}

void TypeInfo::SetBase(std::type_index base, void* (*toBase)(void*)) {
  base_ = base;
  toBase_ = toBase;
}

const std::int64_t* EnumInfo::ValueOf(std::string_view valueName) const {
  for (const auto& [entryName, value] : values) {
    // The pointer leads into `values` and holds only while that list is unchanged. Null means the
    // name is unknown, which keeps it apart from a value of 0.
    if (entryName == valueName) return &value;
  }
  return nullptr;
}

const std::string* EnumInfo::NameOf(std::int64_t value) const {
  for (const auto& [entryName, entryValue] : values) {
    // The first entry with the value wins, so the order of registration decides which of several
    // names is written.
    if (entryValue == value) return &entryName;
  }
  return nullptr;
}

}  // namespace host::content
