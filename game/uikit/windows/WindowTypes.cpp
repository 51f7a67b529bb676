/*
 * Gathers the registration of the window system's types in one call, so a new window component or
 * asset needs its own line here to be known to the registry by name.
 */
#include "game/uikit/windows/WindowTypes.h"

#include "game/uikit/windows/AbstractButton.h"
#include "game/uikit/windows/AnimationWindow.h"
#include "game/uikit/windows/CanvasShownWithWindow.h"
#include "game/uikit/windows/TweenAnimationWindow.h"
#include "game/uikit/windows/Window.h"
#include "game/uikit/windows/WindowButtons.h"
#include "game/uikit/windows/WindowData.h"
#include "game/uikit/windows/WindowsController.h"

void RegisterWindowTypes(host::content::TypeRegistry& registry) {
  using namespace Quillworks::UserInterfaceManager;
  WindowData::RegisterType(registry);
  Window::RegisterType(registry);
  AnimationWindow::RegisterType(registry);
  TweenAnimationWindow::RegisterType(registry);
  // Registered ahead of the two buttons that name it as their base.
  AbstractButton::RegisterType(registry);
  OpenWindowButton::RegisterType(registry);
  PreviousWindowButton::RegisterType(registry);
  WindowsController::RegisterType(registry);
  CanvasShownWithWindow::RegisterType(registry);
}
