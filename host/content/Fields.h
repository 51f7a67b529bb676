#pragma once

#include <initializer_list>
#include <string_view>

#include "host/content/Json.h"

namespace host::content {

class CheckContext;
struct ReadContext;
class TypeInfo;
class TypeRegistry;

// The fields of a component, asset or record, written as the keys of one JSON object. Keys that
// start with '$' are the file format's own ("$type", "$id"): `reserved` names the ones allowed.
void CheckFields(const TypeInfo& type, const Json& object, CheckContext& context,
                 std::initializer_list<std::string_view> reserved = {});
void ReadFields(const TypeInfo& type, const Json& object, void* self, ReadContext& context);
Json DumpFields(const TypeInfo& type, const void* self, const TypeRegistry& types);

}  // namespace host::content
