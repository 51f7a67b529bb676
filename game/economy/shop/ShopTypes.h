#pragma once

namespace host::content {
class TypeRegistry;
}

// Registers the shop window's types that content files can name.
void RegisterShopTypes(host::content::TypeRegistry& registry);
