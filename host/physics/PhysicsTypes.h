#pragma once

namespace host::content {
class TypeRegistry;
}

namespace host::physics {

// Colliders, bodies and layer masks, for content files.
void RegisterPhysicsTypes(content::TypeRegistry& registry);

}  // namespace host::physics
