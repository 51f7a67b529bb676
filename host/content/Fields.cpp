/*
 * Checks, reads and dumps the fields of any object that a TypeInfo describes, leaving each single
 * value to the field's own type. The three functions share no state, but they have an order:
 * CheckFields must have passed without errors before ReadFields runs, because reading looks fields
 * up without testing the result.
 */
#include "host/content/Fields.h"

#include <algorithm>

#include "host/content/CheckContext.h"
#include "host/content/ReadContext.h"
#include "host/content/TypeInfo.h"

namespace host::content {

void CheckFields(const TypeInfo& type, const Json& object, CheckContext& context,
                 std::initializer_list<std::string_view> reserved, FieldSet given) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    const auto step = context.At(key);
    const TypeInfo::FieldLookup found = type.FindField(key);
    // An unknown key is reported and the loop goes on, so one check can report several wrong keys.
    if (!found) {
      context.Error("unknown field '" + key + "' of '" + type.Name() + "'");
      continue;
    }
    found.field->Type().Check(value, context, found.field->Options());
  }
  // A field that a set of changes leaves out keeps the template's value, not the type's default,
  // so the default must not be judged here.
  if (given == FieldSet::Changes) return;
  for (const TypeInfo::RequiredField& required : type.RequiredFields()) {
    const FieldInfo& field = *required.lookup.field;
    if (object.contains(field.Name())) continue;
    const auto step = context.At(field.Name());
    field.Type().Check(required.fallback, context, field.Options());
  }
}

void ReadFields(const TypeInfo& type, const Json& object, void* self, ReadContext& context) {
  for (const auto& [key, value] : object.items()) {
    // The test for an empty key comes first because front() must not be called on an empty string.
    if (!key.empty() && key.front() == '$') continue;
    const TypeInfo::FieldLookup found = type.FindField(key);
    // The field may be declared by a base type, so self is first turned into a pointer to the type
    // that owns the field.
    found.field->Read(value, type.Upcast(self, *found.owner), context);
  }
}

Json DumpFields(const TypeInfo& type, const void* self, const TypeRegistry& types) {
  Json fields = Json::object();
  for (const TypeInfo::FieldLookup& found : type.AllFields()) {
    fields[found.field->Name()] = found.field->Dump(type.Upcast(const_cast<void*>(self), *found.owner), types);
  }
  return fields;
}

}  // namespace host::content
