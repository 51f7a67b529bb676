#pragma once

#include "game/uikit/windows/AbstractButton.h"
#include "game/uikit/windows/WindowData.h"

namespace Quillworks::UserInterfaceManager {

// Opens a window; when it closes the current one it stays locked until it is enabled again.
class OpenWindowButton : public AbstractButton {
 public:
  void OnButtonClick() override;

  static void RegisterType(host::content::TypeRegistry& registry);

  const WindowData* window = nullptr;
  bool closeCurrentWindow = false;

 protected:
  void OnEnable() override;
};

// Returns to the controller's previous window.
class PreviousWindowButton : public AbstractButton {
 public:
  void OnButtonClick() override;

  static void RegisterType(host::content::TypeRegistry& registry);

  bool closeCurrentWindow = true;

 protected:
  void OnEnable() override;
};

}  // namespace Quillworks::UserInterfaceManager
