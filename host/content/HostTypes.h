#pragma once

namespace host::content {

class TypeRegistry;

// Registers every type of the host that content files can name; each subsystem adds its call.
void RegisterHostTypes(TypeRegistry& registry);

}  // namespace host::content
