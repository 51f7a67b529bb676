/*
 * Rejects field options that do not fit the field's value type or its owner, with a
 * std::logic_error that begins with the type and field name.
 */
#include "host/content/TypeBuilder.h"

namespace host::content::detail {

void CheckOptions(const TypeInfo& type, const std::string& field, const ValueType& value, const FieldOptions& options) {
  const std::string where = "'" + type.Name() + "." + field + "': ";
  if ((options.range.min || options.range.max) && !value.IsNumeric()) {
    throw std::logic_error(where + "a range applies to numbers only");
  }
  // Both conditions matter: a reference to a GameObject takes no component, and an asset or record
  // has no owning object to search.
  if (options.ownComponentByDefault && (!value.TakesOwnComponent() || type.Kind() != TypeKind::Component)) {
    throw std::logic_error(where + "only a component's reference to a component can default to its own object");
  }
  if (options.notEmpty && !value.IsList()) throw std::logic_error(where + "only a list can be asked to hold elements");
  if (options.pathTo != PathTo::Nothing && !value.IsText()) {
    throw std::logic_error(where + "only a text can be a content path");
  }
}

}  // namespace host::content::detail
