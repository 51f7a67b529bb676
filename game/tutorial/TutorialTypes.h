#pragma once

namespace host::content {
class TypeRegistry;
}

// Registers the tutorials' types that content files can name.
void RegisterTutorialTypes(host::content::TypeRegistry& registry);
