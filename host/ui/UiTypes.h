#pragma once

namespace host::content {
class TypeRegistry;
}

namespace host::ui {

// The UI components, for content files.
void RegisterUiTypes(content::TypeRegistry& registry);

}  // namespace host::ui
