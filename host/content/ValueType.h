#pragma once

#include "host/content/FieldOptions.h"
#include "host/content/Json.h"

namespace host {
class GameObject;
}

namespace host::content {

class CheckContext;
struct ReadContext;
class TypeRegistry;

// How one C++ type of field is written in a content file: checked, read and dumped. One
// instance per C++ type (see ValueTypeOf); a new kind of value is added by specialising
// ValueCodec (see ValueTypeOf.h).
class ValueType {
 public:
  virtual ~ValueType() = default;
  // Reports every fault of the value to the context.
  virtual void Check(const Json& value, CheckContext& context, const FieldOptions& options) const = 0;
  // Reads a value that passed Check into the C++ value at `target`.
  virtual void Read(const Json& value, void* target, ReadContext& context) const = 0;
  // The value at `source` in the file's form, references shown by name.
  virtual Json Dump(const void* source, const TypeRegistry& types) const = 0;
  // Whether a number range can apply (numbers and lists of numbers).
  virtual bool IsNumeric() const { return false; }
  // Whether the value can be a content path (texts and lists of texts).
  virtual bool IsText() const { return false; }
  virtual bool IsList() const { return false; }
  // Whether the value can default to a component of the owner's object (references).
  virtual bool TakesOwnComponent() const { return false; }
  virtual void SetOwnComponent(void* /*target*/, GameObject& /*owner*/) const {}
};

// The one ValueType of a C++ field type; defined in ValueTypeOf.h.
template <class T>
const ValueType& ValueTypeOf();

}  // namespace host::content
