#pragma once

namespace host::content {
class TypeRegistry;
}

// Registers the game flow's types that content files can name.
void RegisterFlowTypes(host::content::TypeRegistry& registry);
