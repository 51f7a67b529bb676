/*
 * Tests whether a JSON value names a value of a registered enumeration and reports the first
 * fault.
 */
#include "host/content/EnumValue.h"

namespace host::content {

bool CheckEnumName(const EnumInfo* info, const Json& value, CheckContext& context) {
  if (info == nullptr) {
    context.Error("the enumeration of this field is not registered");
    return false;
  }
  if (!value.is_string()) {
    context.WrongKind("a value name of '" + info->name + "'", value);
    return false;
  }
  const auto& name = value.get_ref<const std::string&>();
  // EnumValue::Read dereferences both lookups untested, so it depends on this check having passed
  // for the same value.
  if (info->ValueOf(name) != nullptr) return true;
  std::string names;
  for (const auto& entry : info->values) names += (names.empty() ? "" : ", ") + entry.first;
  context.Error("'" + name + "' is not a value of '" + info->name + "' (" + names + ")");
  return false;
}

}  // namespace host::content
