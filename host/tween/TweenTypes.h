#pragma once

namespace host::content {
class TypeRegistry;
}

namespace host::tween {

// The ease and loop kinds, for designer-set tween settings.
void RegisterTweenTypes(content::TypeRegistry& registry);

}  // namespace host::tween
