/*
 * Looks up record types while content is checked, either from a field's C++ type or from the
 * "$type" an element names. Both functions report the fault themselves and return null, so a
 * caller just stops there.
 */
#include "host/content/RecordValues.h"

namespace host::content {

const TypeInfo* RecordTypeOf(std::type_index type, CheckContext& context) {
  const TypeInfo* info = context.Types().Find(type);
  if (info == nullptr || info->Kind() != TypeKind::Record) {
    context.Error("the record type '" + context.Types().NameOf(type) + "' of this field is not registered");
    return nullptr;
  }
  return info;
}

// Tests from the outside in and reports the first fault. Null is refused here, though the message
// allows it, so a caller must handle null beforehand.
const TypeInfo* RecordKindOf(const Json& value, const TypeInfo& base, CheckContext& context) {
  const std::string expected = "an object with \"$type\" naming a kind of '" + base.Name() + "', or null";
  if (!value.is_object()) {
    context.WrongKind(expected, value);
    return nullptr;
  }
  const auto typeName = value.find("$type");
  if (typeName == value.end()) {
    context.Error("the element has no \"$type\"; expected " + expected);
    return nullptr;
  }
  // From here errors belong to the "$type" key; a missing key is reported on the element itself,
  // as there is nothing to point at.
  const auto step = context.At("$type");
  if (!typeName->is_string()) {
    context.WrongKind("a type name", *typeName);
    return nullptr;
  }
  const std::string& name = typeName->get_ref<const std::string&>();
  const TypeInfo* type = context.Types().TypeByName(name);
  if (type == nullptr) {
    context.Error("unknown type '" + name + "'");
  } else if (type->Kind() != TypeKind::Record || !type->IsA(base)) {
    context.Error("'" + name + "' is not a kind of '" + base.Name() + "'");
  } else if (!type->IsCreatable()) {
    context.Error("'" + name + "' is abstract and cannot be created");
  } else {
    return type;
  }
  return nullptr;
}

}  // namespace host::content
