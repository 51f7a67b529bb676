/*
 * Declares the one call that registers the UI kit's types.
 */
#pragma once

namespace host::content {
class TypeRegistry;
}

void RegisterUikitTypes(host::content::TypeRegistry& registry);
