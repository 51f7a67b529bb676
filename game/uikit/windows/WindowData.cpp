/*
 * Registers the two fields of a window asset: the id that the controller keys its windows by, and
 * the required template.
 */
#include "game/uikit/windows/WindowData.h"

#include "host/content/TypeBuilder.h"

namespace Quillworks::UserInterfaceManager {

void WindowData::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<WindowData>("Quillworks::UserInterfaceManager::WindowData")
      .Field("id", &WindowData::id)
      .Field("windowPrefab", &WindowData::windowPrefab, host::content::Required());
}

}  // namespace Quillworks::UserInterfaceManager
