/*
 * Declares the one call that registers the battle's component types.
 */
#pragma once

namespace host::content {
class TypeRegistry;
}

void RegisterBattleTypes(host::content::TypeRegistry& registry);
