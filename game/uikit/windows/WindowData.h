#pragma once

#include <string>

#include "host/content/Asset.h"
#include "host/content/Template.h"

namespace host::content {
class TypeRegistry;
}

namespace Quillworks::UserInterfaceManager {

// A window: its id, unique among one controller's windows, and the template it is made from.
class WindowData : public host::Asset {
 public:
  const std::string& Id() const { return id; }
  const host::Template* WindowPrefab() const { return windowPrefab; }

  static void RegisterType(host::content::TypeRegistry& registry);

  std::string id;
  const host::Template* windowPrefab = nullptr;
};

}  // namespace Quillworks::UserInterfaceManager
