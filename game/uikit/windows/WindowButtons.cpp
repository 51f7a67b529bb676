/*
 * Turns button clicks into window switches on the live WindowsController. Both buttons check that
 * there is a controller and a target first, and log an error and stay put otherwise. A click that
 * closes the current window also locks the button, and OnEnable unlocks it when its window is
 * shown again.
 */
#include "game/uikit/windows/WindowButtons.h"

#include "game/uikit/windows/WindowsController.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace Quillworks::UserInterfaceManager {

namespace {
// The live controller, or none after an error in the log.
WindowsController* LiveController(host::Engine& engine) {
  WindowsController* controller = WindowsController::Instance();
  if (controller == nullptr) engine.Log().Error("There is no windows controller to switch windows");
  return controller;
}
}  // namespace

void OpenWindowButton::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<OpenWindowButton>("Quillworks::UserInterfaceManager::OpenWindowButton")
      .Base<AbstractButton>()
      .Field("window", &OpenWindowButton::window)
      .Field("closeCurrentWindow", &OpenWindowButton::closeCurrentWindow);
}

// The base call must stay, as it attaches the click listener.
void OpenWindowButton::OnEnable() {
  AbstractButton::OnEnable();
  if (btn) btn->interactable = true;
}

void OpenWindowButton::OnButtonClick() {
  WindowsController* controller = LiveController(Engine());
  if (controller == nullptr) return;
  if (window == nullptr) {
    Engine().Log().Error("The open-window button on '" + Name() + "' names no window");
    return;
  }
  // Locked before the switch, because without a closing animation the switch finishes inside
  // SetWindow; if that re-enables this button, a later lock would undo the unlocking in OnEnable.
  if (closeCurrentWindow) btn->interactable = false;
  controller->SetWindow(window, closeCurrentWindow);
}

void PreviousWindowButton::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PreviousWindowButton>("Quillworks::UserInterfaceManager::PreviousWindowButton")
      .Base<AbstractButton>()
      .Field("closeCurrentWindow", &PreviousWindowButton::closeCurrentWindow);
}

void PreviousWindowButton::OnEnable() {
  AbstractButton::OnEnable();
  if (btn) btn->interactable = true;
}

// The previous window is checked here because SetPreviousWindow passes it to SetWindow, which
// throws on null.
void PreviousWindowButton::OnButtonClick() {
  WindowsController* controller = LiveController(Engine());
  if (controller == nullptr) return;
  // A click is no place for an argument error: with nothing to return to, say so and stay.
  if (controller->PreviousWindow() == nullptr) {
    Engine().Log().Error("There is no previous window to return to");
    return;
  }
  if (closeCurrentWindow) btn->interactable = false;
  controller->SetPreviousWindow(closeCurrentWindow);
}

}  // namespace Quillworks::UserInterfaceManager
