#pragma once

namespace host::content {
class TypeRegistry;
}

// Registers the pointer input's types that content files can name.
void RegisterInputTypes(host::content::TypeRegistry& registry);
