/*
 * Compares the controller's current window with the last one seen on every late update and, when
 * it has changed, enables the canvas if the new one was made for `window` and disables it
 * otherwise.
 */
#include "game/uikit/windows/CanvasShownWithWindow.h"

#include "game/uikit/windows/WindowsController.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

void CanvasShownWithWindow::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<CanvasShownWithWindow>("CanvasShownWithWindow")
      .Field("window", &CanvasShownWithWindow::window)
      .Field("canvas", &CanvasShownWithWindow::canvas, host::content::OwnComponentByDefault());
}

void CanvasShownWithWindow::OnCreate() {
  if (!canvas || window == nullptr) {
    Engine().Log().Error("CanvasShownWithWindow on '" + GameObject().Name() + "' needs a canvas and a window.");
    return;
  }
  Show(nullptr);
}

void CanvasShownWithWindow::OnLateUpdate() {
  const auto* controller = Quillworks::UserInterfaceManager::WindowsController::Instance();
  Quillworks::UserInterfaceManager::Window* current = controller != nullptr ? controller->CurrentWindow() : nullptr;
  if (current == seen_.Get()) return;
  Show(current);
}

// The match goes by id through the controller's Find, so while the window has not been created the
// canvas stays hidden.
void CanvasShownWithWindow::Show(Quillworks::UserInterfaceManager::Window* current) {
  // Recorded before the early return, so a component without a canvas or window does not come back
  // here for the same current window.
  seen_ = current;
  if (!canvas || window == nullptr) return;
  auto* controller = Quillworks::UserInterfaceManager::WindowsController::Instance();
  const bool shown = current != nullptr && controller != nullptr && controller->Find(window->Id()) == current;
  canvas->SetEnabled(shown);
}
