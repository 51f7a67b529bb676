#pragma once

namespace host::content {
class TypeRegistry;
}

// Registers the level progression's types that content files can name.
void RegisterLevelTypes(host::content::TypeRegistry& registry);
