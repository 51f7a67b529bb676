#include "game/uikit/windows/Window.h"

#include "game/uikit/windows/WindowData.h"
#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"

namespace Quillworks::UserInterfaceManager {

void WindowData::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<WindowData>("Quillworks::UserInterfaceManager::WindowData")
      .Field("id", &WindowData::id)
      .Field("windowPrefab", &WindowData::windowPrefab);
}

void Window::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<Window>("Quillworks::UserInterfaceManager::Window");
}

void Window::OnCreate() { anim = GetComponent<IWindowAnimation>(); }

void Window::CloseWindow(std::function<void()> action) {
  if (IWindowAnimation* animation = anim.Get()) {
    animation->CloseWindow(std::move(action));
  } else if (action) {
    action();
  }
}

}  // namespace Quillworks::UserInterfaceManager
