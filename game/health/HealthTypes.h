/*
 * Offers the single call that registers the health components.
 */
#pragma once

namespace host::content {
class TypeRegistry;
}

void RegisterHealthTypes(host::content::TypeRegistry& registry);
