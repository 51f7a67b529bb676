#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "host/Engine.h"
#include "host/content/Json.h"
#include "host/content/ReadContext.h"
#include "host/content/TypeInfo.h"
#include "host/content/TypeRegistry.h"
#include "host/scene/Component.h"

namespace graphics_test {

// Reads the fields of a content file's component entry into a component through the type the host registers
// for content files under this name.
inline void ReadRegisteredFields(host::Engine& engine, std::string_view typeName, const host::content::Json& fields,
                                 host::Component& component) {
  struct NoAssets final : host::content::AssetLookup {
    const host::Asset* FindAsset(std::string_view /*path*/) const override { return nullptr; }
  };
  const auto& types = engine.Service<host::content::TypeRegistry>();
  const host::content::TypeInfo* type = types.TypeByName(typeName);
  ASSERT_NE(type, nullptr) << typeName << " is not among the host's types (host::content::RegisterHostTypes)";
  const NoAssets assets;
  host::content::ReadContext context{types, assets};
  for (const auto& [name, value] : fields.items()) {
    const auto lookup = type->FindField(name);
    ASSERT_TRUE(lookup) << "no field " << name;
    lookup.field->Read(value, type->Self(component), context);
  }
}

}  // namespace graphics_test
