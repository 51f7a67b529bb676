#pragma once

namespace host::content {
class TypeRegistry;
}

// Registers the economy's types that content files can name.
void RegisterEconomyTypes(host::content::TypeRegistry& registry);
