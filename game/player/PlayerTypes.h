/*
 * Declares the one call that registers the player's types.
 */
#pragma once

namespace host::content {
/* A forward declaration is enough, as the function takes a reference. */
class TypeRegistry;
}

void RegisterPlayerTypes(host::content::TypeRegistry& registry);
