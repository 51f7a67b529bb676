/*
 * Declares the single entry point that registers the window types.
 */
#pragma once

namespace host::content {
class TypeRegistry;
}

void RegisterWindowTypes(host::content::TypeRegistry& registry);
