/*
 * Declares the single entry point that registers the tween component types.
 */
#pragma once

namespace host::content {
class TypeRegistry;
}

void RegisterTweenComponentTypes(host::content::TypeRegistry& registry);
