/*
 * Passes a close request on to whichever IWindowAnimation was found on the object at creation.
 */
#include "game/uikit/windows/Window.h"

#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"

namespace Quillworks::UserInterfaceManager {

void Window::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<Window>("Quillworks::UserInterfaceManager::Window");
}

void Window::OnCreate() { anim = GetComponent<IWindowAnimation>(); }

// An empty action is allowed. Without an animation the action runs before this returns, so a
// controller's switch then finishes inside its own SetWindow call.
void Window::CloseWindow(std::function<void()> action) {
  if (IWindowAnimation* animation = anim.Get()) {
    animation->CloseWindow(std::move(action));
  } else if (action) {
    action();
  }
}

}  // namespace Quillworks::UserInterfaceManager
