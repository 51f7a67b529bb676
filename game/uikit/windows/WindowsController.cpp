/*
 * Creates windows from WindowData, keeps them by id in windowsDic and switches between them. A
 * switch has two steps: SetWindow with a window records nextWindow and needClose, and SetWindow
 * without arguments then shows it, at once or from the old window's close callback. Between the
 * two, CurrentWindow already gives the new window while lastWindow is still the one on screen. The
 * live controller is held in an engine service, claimed in OnCreate and given up in OnDestroy.
 */
#include "game/uikit/windows/WindowsController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/Errors.h"
#include "host/di/DiContainer.h"
#include "host/di/ProjectContext.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace Quillworks::UserInterfaceManager {

namespace {
struct ControllerState {
  explicit ControllerState(host::Engine&) {}
  host::Ref<WindowsController> instance;
};

// Goes through the running engine, so it throws std::logic_error when there is none.
ControllerState& State() { return host::Engine::Current().Service<ControllerState>(); }

std::string NotFoundMessage(const std::string& id) { return "Не найдено окно с Id '" + id + "'"; }
}  // namespace

void WindowsController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<WindowsController>("Quillworks::UserInterfaceManager::WindowsController")
      .Field("canvas", &WindowsController::canvas)
      .Field("createAllWindows", &WindowsController::createAllWindows)
      .Field("firstWindowData", &WindowsController::firstWindowData)
      .Field("windowsData", &WindowsController::windowsData, host::content::Required());
}

WindowsController* WindowsController::Instance() { return State().instance.Get(); }

void WindowsController::OnCreate() {
  // A second controller switches itself off and leaves without claiming the instance, so the first
  // one stays in charge.
  if (WindowsController* live = Instance(); live != nullptr && live != this) {
    GameObject().SetActive(false);
    Engine().Destroy(GameObject());
    return;
  }
  State().instance = this;
  if (canvas != nullptr) {
    // The copy is made before the first CreateWindow, because WindowParent picks a window's parent
    // at its creation.
    host::GameObject& copy = host::Instantiate(*canvas, Transform(), true);
    copy.SetName(canvas->Name());
    canvasInstance = copy;
  } else {
    Engine().Log().Error(
        fmt::format("WindowsController on '{}' has no canvas template; its windows go under it", Name()));
  }
  // Created directly, so the first window need not be listed in windowsData.
  if (firstWindowData != nullptr) {
    CreateWindow(firstWindowData);
    SetWindow(firstWindowData, false);
  }
  if (createAllWindows) {
    for (const WindowData* data : windowsData) CreateWindow(data);
  }
}

void WindowsController::OnDestroy() {
  // The check keeps a rejected second controller from clearing the live one's entry.
  if (State().instance.Is(this)) State().instance.Reset();
}

void WindowsController::CreateWindow(const WindowData* data) {
  if (data == nullptr) throw host::ArgumentNullException("data");
  if (Find(data->Id()) != nullptr) {
    Engine().Log().Error("Повторяющийся Id '" + data->Id() + "' в объекте '" + data->Name() + "'");
    return;
  }
  if (data->WindowPrefab() == nullptr) {
    Engine().Log().Error(fmt::format("The window data '{}' has no window template", data->Name()));
    return;
  }
  // Prefers the container this controller was injected with and falls back to the project's.
  host::DiContainer& maker = container != nullptr ? *container : Engine().Service<host::ProjectContext>().Container();
  host::GameObject& object = maker.Instantiate(*data->WindowPrefab(), &WindowParent());
  // New windows wait inactive; the finishing SetWindow activates them.
  object.SetActive(false);
  Window* window = object.GetComponent<Window>();
  if (window == nullptr) {
    Engine().Log().Error(fmt::format("The window template of '{}' has no Window on its root", data->Name()));
    Engine().Destroy(object);
    return;
  }
  object.SetName(data->Id());
  windowsDic[data->Id()] = window;
}

void WindowsController::SetWindow(const WindowData* data, bool closeLastWindow) {
  if (data == nullptr) throw host::ArgumentNullException("data");
  Window* window = Find(data->Id());
  // Data is looked up by id first, but only an asset that is itself in windowsData, compared by
  // pointer, is created on demand here.
  if (window == nullptr && std::find(windowsData.begin(), windowsData.end(), data) != windowsData.end()) {
    CreateWindow(data);
    window = Find(data->Id());
    if (window == nullptr) return;  // the creation has logged why
  }
  if (window == nullptr) {
    Engine().Log().Error(NotFoundMessage(data->Id()));
    return;
  }
  SetWindow(window, closeLastWindow);
}

void WindowsController::SetWindow(const std::string& id, bool closeLastWindow) {
  SetWindow(&GetWindow(id), closeLastWindow);
}

// With A on screen, asking for B with closing plays A's close first, and the finishing step then
// hides A and shows B. Without closing, B opens at once over A.
void WindowsController::SetWindow(Window* window, bool closeLastWindow) {
  if (window == nullptr) throw host::ArgumentNullException("window");
  nextWindow = window;
  needClose = closeLastWindow;
  Window* last = lastWindow.Get();
  // With nothing on screen there is nothing to close.
  if (!closeLastWindow || last == nullptr) {
    SetWindow();
    return;
  }
  // The callback holds a Ref and tests it, since the controller may be destroyed while the closing
  // animation plays.
  last->CloseWindow([self = host::Ref<WindowsController>(this)] {
    if (self) self->SetWindow();
  });
}

void WindowsController::SetWindow() {
  Window* next = nextWindow.Get();
  if (next == nullptr) {
    Engine().Log().Error(fmt::format("WindowsController on '{}' has no window left to open", Name()));
    return;
  }
  // The old window is dealt with before the new one, so if both are the same window it still ends
  // up focused and active.
  if (Window* last = lastWindow.Get()) {
    previousWindow = last;
    if (needClose) last->GameObject().SetActive(false);
    last->IsFocus = false;
  }
  next->IsFocus = true;
  lastWindow = next;
  // A window opened over one left open is drawn over it, whichever was made first.
  next->GameObject().SetAsLastSibling();
  next->GameObject().SetActive(true);
  OnWindowOpened.Raise(*next);
}

// Going back is an ordinary switch, so it swaps the two: after A then B, the previous window is A,
// and returning to A makes B the previous one. Throws when there is no previous window.
void WindowsController::SetPreviousWindow(bool closeCurrent) { SetWindow(previousWindow.Get(), closeCurrent); }

Window& WindowsController::GetWindow(const std::string& id) {
  if (Find(id) == nullptr) {
    const WindowData* listed = Listed(id);
    if (listed == nullptr) ThrowNotFound(id);
    CreateWindow(listed);
  }
  // Looked up again because CreateWindow only logs when the template is missing or has no Window;
  // that case ends in std::out_of_range as well.
  Window* window = Find(id);
  if (window == nullptr) ThrowNotFound(id);
  return *window;
}

Window* WindowsController::Find(const std::string& id) {
  const auto found = windowsDic.find(id);
  if (found == windowsDic.end()) return nullptr;
  // A window destroyed elsewhere is forgotten, so it can be made again.
  if (!found->second) {
    // Erasing the entry also frees the id, which CreateWindow would otherwise refuse as a
    // duplicate.
    windowsDic.erase(found);
    return nullptr;
  }
  return found->second.Get();
}

// Null entries in the list are skipped; the first match by id wins.
const WindowData* WindowsController::Listed(const std::string& id) const {
  const auto found = std::find_if(windowsData.begin(), windowsData.end(),
                                  [&](const WindowData* data) { return data != nullptr && data->Id() == id; });
  return found != windowsData.end() ? *found : nullptr;
}

host::Transform& WindowsController::WindowParent() {
  return canvasInstance ? canvasInstance->Transform() : Transform();
}

void WindowsController::ThrowNotFound(const std::string& id) { throw std::out_of_range(NotFoundMessage(id)); }

}  // namespace Quillworks::UserInterfaceManager
