#pragma once

#include <typeinfo>

#include "host/content/CheckContext.h"
#include "host/content/ReadContext.h"
#include "host/content/TypeRegistry.h"
#include "host/content/ValueType.h"

namespace host::content {

// Reports what is wrong with a value's name; true when it names a value of the enumeration.
bool CheckEnumName(const EnumInfo* info, const Json& value, CheckContext& context);

// A registered enumeration, written as the name of its value.
template <class E>
class EnumValue final : public ValueType {
 public:
  void Check(const Json& value, CheckContext& context, const FieldOptions& /*options*/) const override {
    CheckEnumName(context.Types().FindEnum(typeid(E)), value, context);
  }
  void Read(const Json& value, void* target, ReadContext& context) const override {
    const EnumInfo& info = *context.types.FindEnum(typeid(E));
    *static_cast<E*>(target) = static_cast<E>(*info.ValueOf(value.get_ref<const std::string&>()));
  }
  Json Dump(const void* source, const TypeRegistry& types) const override {
    const auto number = static_cast<std::int64_t>(*static_cast<const E*>(source));
    const EnumInfo* info = types.FindEnum(typeid(E));
    const std::string* name = info != nullptr ? info->NameOf(number) : nullptr;
    return name != nullptr ? Json(*name) : Json(number);
  }
};

}  // namespace host::content
