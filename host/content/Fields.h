#pragma once

#include <initializer_list>
#include <string_view>

#include "host/content/Json.h"

namespace host::content {

class CheckContext;
struct ReadContext;
class TypeInfo;
class TypeRegistry;

// Whether an object holds all of a thing's values (the fields it leaves out keep their defaults)
// or only the changes a placed template makes to its template's.
enum class FieldSet { Whole, Changes };

// The fields of a component, asset or record, written as the keys of one JSON object. Keys that
// start with '$' are the file format's own ("$type", "$id"): `reserved` names the ones allowed.
// In a whole set, a required field that is left out is checked through its default.
void CheckFields(const TypeInfo& type, const Json& object, CheckContext& context,
                 std::initializer_list<std::string_view> reserved = {}, FieldSet given = FieldSet::Whole);
void ReadFields(const TypeInfo& type, const Json& object, void* self, ReadContext& context);
Json DumpFields(const TypeInfo& type, const void* self, const TypeRegistry& types);

}  // namespace host::content
