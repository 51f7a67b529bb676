/*
 * Declares the single call that registers the analytics types with content.
 */
#pragma once

namespace host::content {
class TypeRegistry;
}

void RegisterAnalyticsTypes(host::content::TypeRegistry& registry);
