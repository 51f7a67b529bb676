#pragma once

#include <memory>
#include <typeinfo>

#include "host/content/CheckContext.h"
#include "host/content/Fields.h"
#include "host/content/ReadContext.h"
#include "host/content/TypeRegistry.h"
#include "host/content/ValueType.h"

namespace host::content {

// The registered record type of a field, or nothing with an error.
const TypeInfo* RecordTypeOf(std::type_index type, CheckContext& context);
// The record type named by an element's "$type" that derives from `base`, or nothing with an error.
const TypeInfo* RecordKindOf(const Json& value, const TypeInfo& base, CheckContext& context);

// A registered record held by value, written as an object of its fields.
template <class T>
class RecordValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& /*options*/) const override {
    const TypeInfo* type = RecordTypeOf(typeid(T), context);
    if (type == nullptr) return;
    if (!value.is_object()) {
      context.WrongKind("an object with the fields of '" + type->Name() + "'", value);
      return;
    }
    if (context.CanDescend()) CheckFields(*type, value, context);
  }
  void Read(const Json& value, void* target, ReadContext& context) const override {
    ReadFields(*context.types.Find(typeid(T)), value, target, context);
  }
  Json Dump(const void* source, const TypeRegistry& types) const override {
    const TypeInfo* type = types.Find(typeid(T));
    return type != nullptr ? DumpFields(*type, source, types) : Json::object();
  }
};

// std::unique_ptr<B> to a record of any registered type derived from B, each element with its
// own values: {"$type": "Full::Name", fields...}, or null for none.
template <class B>
class PolymorphicValue final : public ValueType {
  static_assert(std::has_virtual_destructor_v<B>, "a record held through its base needs a virtual destructor");

 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& /*options*/) const override {
    if (value.is_null()) return;
    const TypeInfo* base = RecordTypeOf(typeid(B), context);
    if (base == nullptr) return;
    const TypeInfo* type = RecordKindOf(value, *base, context);
    if (type != nullptr && context.CanDescend()) CheckFields(*type, value, context, {"$type"});
  }
  void Read(const Json& value, void* target, ReadContext& context) const override {
    auto& held = *static_cast<std::unique_ptr<B>*>(target);
    if (value.is_null()) {
      held.reset();
      return;
    }
    const TypeInfo& type = *context.types.TypeByName(value["$type"].get_ref<const std::string&>());
    void* record = type.CreateRecord();
    held.reset(static_cast<B*>(type.Upcast(record, *context.types.Find(typeid(B)))));
    ReadFields(type, value, record, context);
  }
  Json Dump(const void* source, const TypeRegistry& types) const override {
    const B* held = static_cast<const std::unique_ptr<B>*>(source)->get();
    if (held == nullptr) return nullptr;
    Json out = Json::object();
    const TypeInfo* type = types.Find(typeid(*held));
    out["$type"] = types.NameOf(typeid(*held));
    if (type != nullptr) out.update(DumpFields(*type, dynamic_cast<const void*>(held), types));
    return out;
  }
};

}  // namespace host::content
