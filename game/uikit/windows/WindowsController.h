#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/uikit/windows/Window.h"
#include "game/uikit/windows/WindowData.h"
#include "host/content/Template.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host {
class DiContainer;
class GameObject;
}  // namespace host

namespace Quillworks::UserInterfaceManager {

// Shows windows one at a time under a canvas of its own, creating them on demand or all at
// once, and remembers the window that was current before the latest switch (one, not a history).
class WindowsController : public host::Component {
 public:
  // The live controller: set on its creation, cleared when it is destroyed.
  static WindowsController* Instance();

  // Makes the window of `data` unless its id is known already (an error in the log then).
  void CreateWindow(const WindowData* data);
  // The window of `data`, created when listed; an error in the log when it is neither.
  void SetWindow(const WindowData* data, bool closeLastWindow);
  // The window of `id`, created when listed; an error is raised when it is neither.
  void SetWindow(const std::string& id, bool closeLastWindow);
  // Makes `window` current, after the current one's closing animation when asked to close it.
  void SetWindow(Window* window, bool closeLastWindow);
  // The finishing step of a switch.
  void SetWindow();
  void SetPreviousWindow(bool closeCurrent);
  Window& GetWindow(const std::string& id);
  template <class T>
  T* GetWindow(const std::string& id) {
    return dynamic_cast<T*>(&GetWindow(id));
  }

  Window* CurrentWindow() const { return nextWindow.Get(); }
  // The created window of `id`, or none: unlike GetWindow, it never creates one.
  Window* Find(const std::string& id);
  Window* PreviousWindow() const { return previousWindow.Get(); }
  host::GameObject* CanvasInstance() const { return canvasInstance.Get(); }

  static void RegisterType(host::content::TypeRegistry& registry);

  const host::Template* canvas = nullptr;
  bool createAllWindows = false;
  const WindowData* firstWindowData = nullptr;
  std::vector<const WindowData*> windowsData;
  host::DiContainer* container = nullptr;
  host::Event<Window&> OnWindowOpened;

 protected:
  void OnInject(host::DiContainer& injected) override { container = &injected; }
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  const WindowData* Listed(const std::string& id) const;
  host::Transform& WindowParent();
  [[noreturn]] static void ThrowNotFound(const std::string& id);

  // The canvas template's copy, which the windows are created under.
  host::Ref<host::GameObject> canvasInstance;
  std::unordered_map<std::string, host::Ref<Window>> windowsDic;
  host::Ref<Window> lastWindow;
  host::Ref<Window> nextWindow;
  host::Ref<Window> previousWindow;
  bool needClose = false;
};

}  // namespace Quillworks::UserInterfaceManager
