#pragma once

namespace host::content {
class TypeRegistry;
}

// Registers every game type that content files can name: one call per subsystem.
void RegisterGameTypes(host::content::TypeRegistry& registry);
