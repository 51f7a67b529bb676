/*
 * Declares the function that adds the persistence types to a registry.
 */
#pragma once

namespace host::content {
class TypeRegistry;
}

void RegisterPersistenceTypes(host::content::TypeRegistry& registry);
