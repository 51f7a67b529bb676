/*
 * Records the types that content can name and answers lookups by name or by C++ type. Types with a
 * TypeInfo are owned by types_, and two maps point to them; enumerations sit in a map of their
 * own. Both adding functions look for clashes before they change anything and throw
 * std::logic_error on one. Lookups give null for what was not registered.
 */
#include "host/content/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "host/content/HostTypes.h"

namespace host::content {

TypeRegistry::TypeRegistry(Engine& /*engine*/) { RegisterHostTypes(*this); }

const TypeInfo* TypeRegistry::TypeByName(std::string_view name) const {
  const auto it = byName_.find(name);
  return it != byName_.end() ? it->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it != byType_.end() ? it->second : nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  const auto it = enums_.find(type);
  return it != enums_.end() ? &it->second : nullptr;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
  if (const TypeInfo* info = Find(type)) return info->Name();
  if (const EnumInfo* info = FindEnum(type)) return info->name;
  int status = 0;
  // With no buffer passed in, __cxa_demangle allocates its result with malloc, so it must be freed
  // here. On failure the raw type.name() is used and free gets null, which it ignores.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  return name;
}

TypeInfo& TypeRegistry::Add(std::string name, TypeKind kind, std::type_index type, TypeInfo::Operations operations) {
  if (byName_.contains(name) || byType_.contains(type) || enums_.contains(type)) {
    throw std::logic_error("The type '" + name + "' is registered twice.");
  }
  // Each TypeInfo has its own allocation, so the pointers in both maps stay good when types_
  // grows.
  auto& info = *types_.emplace_back(std::make_unique<TypeInfo>(*this, std::move(name), kind, type, operations));
  byName_.emplace(info.Name(), &info);
  byType_.emplace(type, &info);
  return info;
}

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) {
  if (byName_.contains(info.name) || byType_.contains(type) || enums_.contains(type)) {
    throw std::logic_error("The enumeration '" + info.name + "' is registered twice.");
  }
  enums_.emplace(type, std::move(info));
}

}  // namespace host::content
