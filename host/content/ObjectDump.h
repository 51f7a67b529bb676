#pragma once

#include "host/content/Json.h"

namespace host {
class GameObject;
}

namespace host::content {

class TypeRegistry;

// An object with its components' registered fields and its children, in the form of a content
// file (references shown by their target's name), for logs and debugging.
Json DumpObject(const GameObject& object, const TypeRegistry& types);

}  // namespace host::content
